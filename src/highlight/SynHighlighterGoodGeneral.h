// TSynGoodGeneralSyn: the general highlighter with two word lists that the editor asks for tokens and colours.
#pragma once

#include "CharacterClasses.h"
#include "DispatchTable.h"
#include "GeneralTypes.h"
#include "SynWordList.h"
#include "editor/highlighter/SynCustomHighlighter.h"
#include "platform/StringList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

// Splits one line at a time into tokens. KeyWords (library names) and MarkKeyWords (language
// keywords) turn identifier tokens into ttKey and ttMarkKey; KeyWords wins for a word in both.
// The line is referenced, never copied: the caller keeps the bytes alive and unchanged until it has
// asked for the line's last token. Only an identifier is copied, upper-cased into a fixed buffer,
// to be looked up.
class TSynGoodGeneralSyn final : public TSynCustomHighlighter {
public:
    static constexpr int kNormalScanState = 4;

    TSynGoodGeneralSyn();
    ~TSynGoodGeneralSyn() override;

    // --- The highlighter contract -------------------------------------------------------------
    // Role 0 comment, 1 identifier, 2 keyword, 3 string, 4 whitespace; any other role gives none.
    TSynHighlighterAttributes *DefaultAttributeFor(int role) const override;
    TSynIdentChars IdentifierCharacterSet() const override { return identifierChars_; }
    std::string SyntaxName() const override { return "General"; }
    bool LineFinished() const override { return tokenKind_ == TGeneralTokenKind::ttEndOfLine; }
    int ReadScanState() const override { return scanState_; }
    std::string TokenText() const override { return std::string(TokenView()); }
    std::string_view TokenView() const override { return {line_.data() + tokenStart_, position_ - tokenStart_}; }
    TSynHighlighterAttributes *TokenAttributes() const override
    {
        return attributeOfKind_[static_cast<std::size_t>(tokenKind_)];
    }
    int TokenKindCode() const override { return static_cast<int>(tokenKind_); }
    int TokenStart() const override { return static_cast<int>(tokenStart_); }
    bool IsListedKeyword(std::string_view word) const override { return keyWords_.contains(word); }
    void AdvanceToken() override;
    // The line ends at the view's end or at its first zero byte; an empty view is an empty line.
    void BeginLine(std::string_view text, int index) override;
    void WriteScanState(int value) override { scanState_ = static_cast<std::uint8_t>(value & 0xFF); }
    void ClearScanState() override { scanState_ = kNormalScanState; }

    bool IsMarkKeyword(std::string_view word) const { return markKeyWords_.contains(word); }
    TGeneralTokenKind TokenKind() const { return tokenKind_; }
    int LineIndex() const { return lineIndex_; }

    // --- Properties ---------------------------------------------------------------------------
    // The component's own lists; loading words into them directly takes them as they are.
    TSynWordList &KeyWords() { return keyWords_; }
    const TSynWordList &KeyWords() const { return keyWords_; }
    TSynWordList &MarkKeyWords() { return markKeyWords_; }
    const TSynWordList &MarkKeyWords() const { return markKeyWords_; }
    // Upper-cases the given list's entries in place (so a sorted list is refused with
    // "Operation not allowed on sorted list" and the own list stays as it was), copies them into
    // the own list and tells the editors.
    void SetKeyWords(TStringList &words);
    void SetMarkKeyWords(TStringList &words);

    TCommentStyles Comments() const { return comments_; }
    // Always tells the editors, even when the value is unchanged.
    void SetComments(TCommentStyles value);

    bool DetectPreprocessor() const { return detectPreprocessor_; }
    void SetDetectPreprocessor(bool value);

    // The word-boundary characters the editor asks for; the tokenizer never consults them.
    std::string IdentifierChars() const;
    void SetIdentifierChars(std::string_view chars);

    TStringDelim StringDelim() const;
    // Rebuilds the dispatch table when the delimiter really changes.
    void SetStringDelim(TStringDelim value);

    TSynHighlighterAttributes &CommentAttri() const { return *commentAttri_; }
    TSynHighlighterAttributes &IdentifierAttri() const { return *identifierAttri_; }
    TSynHighlighterAttributes &MarkKeyAttri() const { return *markKeyAttri_; }
    TSynHighlighterAttributes &KeyAttri() const { return *keyAttri_; }
    TSynHighlighterAttributes &NumberAttri() const { return *numberAttri_; }
    TSynHighlighterAttributes &PreprocessorAttri() const { return *preprocessorAttri_; }
    TSynHighlighterAttributes &SpaceAttri() const { return *spaceAttri_; }
    TSynHighlighterAttributes &StringAttri() const { return *stringAttri_; }
    TSynHighlighterAttributes &SymbolAttri() const { return *symbolAttri_; }

private:
    // The byte at an index, or the zero byte that ends the line once the index reaches the view's end.
    unsigned char charAt(std::size_t index) const
    {
        return index < line_.size() ? static_cast<unsigned char>(line_[index]) : 0;
    }
    unsigned char current() const { return charAt(position_); }
    // The index of the first byte from `from` on that is not a member, or the line's end.
    std::size_t skipWhile(std::size_t from, const TCharacterTable &members) const;
    // The index of the first zero byte, LF or CR from `from` on, or the line's end.
    std::size_t skipToLineBreak(std::size_t from) const;
    static void assignWordList(TSynWordList &own, TStringList &given);
    // The kind of the identifier token just scanned, given its first bytes upper-cased.
    TGeneralTokenKind classifyWord(std::string_view word, std::string_view upperPrefix) const;

    void ScanEnd();
    void ScanSpace();
    void ScanLineFeed();
    void ScanCarriageReturn();
    void ScanHexNumber();
    void ScanIdentifier();
    void ScanSlash();
    void ScanNumber();
    void ScanSemicolon();
    void ScanString();
    void ScanOther();

    std::uint8_t scanState_ = kNormalScanState;
    std::string_view line_;
    TDispatchTable dispatchTable_{};
    std::size_t position_ = 0;
    std::size_t tokenStart_ = 0;
    TGeneralTokenKind tokenKind_ = TGeneralTokenKind::ttEndOfLine;
    int lineIndex_ = 0;

    // Registered attributes belong to the base's registry; the mark-key attribute, which shares
    // the key attribute's name, stays outside it and belongs to this object.
    TSynHighlighterAttributes *commentAttri_ = nullptr;
    TSynHighlighterAttributes *identifierAttri_ = nullptr;
    std::unique_ptr<TSynHighlighterAttributes> markKeyAttri_;
    TSynHighlighterAttributes *keyAttri_ = nullptr;
    TSynHighlighterAttributes *numberAttri_ = nullptr;
    TSynHighlighterAttributes *preprocessorAttri_ = nullptr;
    TSynHighlighterAttributes *spaceAttri_ = nullptr;
    TSynHighlighterAttributes *stringAttri_ = nullptr;
    TSynHighlighterAttributes *symbolAttri_ = nullptr;
    // Indexed by token kind; ttOther tokens share the symbol attribute, end of line has none.
    std::array<TSynHighlighterAttributes *, 11> attributeOfKind_{};

    TSynWordList keyWords_;
    TSynWordList markKeyWords_;
    TCommentStyles comments_;
    char stringDelimiter_ = '\'';
    TSynIdentChars identifierChars_;
    bool detectPreprocessor_ = false;
};

} // namespace qm
