// TSynGoodGeneralSyn's tokenizer: AdvanceToken, the scanners and the keyword classification.
#include "SynHighlighterGoodGeneral.h"

#include "CharacterClasses.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {
// Every JASS word fits; a longer token is looked up without the buffer.
constexpr std::size_t kLookupBufferSize = 64;

bool endsLine(unsigned char c) { return c == '\0' || c == '\n' || c == '\r'; }
} // namespace

// The loops run on locals: a store to a member index could alias the line's length, which would
// make the compiler reload it for every byte.
std::size_t TSynGoodGeneralSyn::skipWhile(std::size_t from, const TCharacterTable &members) const
{
    const char *const bytes = line_.data();
    const std::size_t end = line_.size();
    while (from < end && members[static_cast<unsigned char>(bytes[from])]) ++from;
    return from;
}

std::size_t TSynGoodGeneralSyn::skipToLineBreak(std::size_t from) const
{
    const char *const bytes = line_.data();
    const std::size_t end = line_.size();
    while (from < end && !endsLine(static_cast<unsigned char>(bytes[from]))) ++from;
    return from;
}

void TSynGoodGeneralSyn::AdvanceToken()
{
    tokenStart_ = position_;
    switch (dispatchTable_[current()]) {
    case TScanner::ScanEnd: ScanEnd(); break;
    case TScanner::ScanSpace: ScanSpace(); break;
    case TScanner::ScanLineFeed: ScanLineFeed(); break;
    case TScanner::ScanCarriageReturn: ScanCarriageReturn(); break;
    case TScanner::ScanHexNumber: ScanHexNumber(); break;
    case TScanner::ScanIdentifier: ScanIdentifier(); break;
    case TScanner::ScanSlash: ScanSlash(); break;
    case TScanner::ScanNumber: ScanNumber(); break;
    case TScanner::ScanSemicolon: ScanSemicolon(); break;
    case TScanner::ScanString: ScanString(); break;
    case TScanner::ScanOther: ScanOther(); break;
    }
}

TGeneralTokenKind TSynGoodGeneralSyn::classifyWord(std::string_view word, std::string_view upperPrefix) const
{
    if (!keyWords_.mayHoldLength(word.size()) && !markKeyWords_.mayHoldLength(word.size()))
        return TGeneralTokenKind::ttIdentifier;
    if (upperPrefix.size() < word.size()) {
        // Longer than the buffer: the lists fold it themselves, without a copy.
        if (IsListedKeyword(word)) return TGeneralTokenKind::ttKey;
        return IsMarkKeyword(word) ? TGeneralTokenKind::ttMarkKey : TGeneralTokenKind::ttIdentifier;
    }
    // One hash of the upper-case copy serves both lookups; the library list is asked first, so it wins.
    const std::uint64_t hash = TSynWordList::upperCaseHash(upperPrefix);
    if (keyWords_.containsUpperCase(upperPrefix, hash)) return TGeneralTokenKind::ttKey;
    if (markKeyWords_.containsUpperCase(upperPrefix, hash)) return TGeneralTokenKind::ttMarkKey;
    return TGeneralTokenKind::ttIdentifier;
}

void TSynGoodGeneralSyn::ScanEnd()
{
    // The position stays, so asking again gives the same end-of-line token.
    tokenKind_ = TGeneralTokenKind::ttEndOfLine;
}

void TSynGoodGeneralSyn::ScanLineFeed()
{
    ++position_;
    tokenKind_ = TGeneralTokenKind::ttSpace;
}

void TSynGoodGeneralSyn::ScanCarriageReturn()
{
    tokenKind_ = TGeneralTokenKind::ttSpace;
    ++position_;
    if (current() == '\n') ++position_;
}

void TSynGoodGeneralSyn::ScanSpace()
{
    position_ = skipWhile(position_ + 1, kBlankChars);
    tokenKind_ = TGeneralTokenKind::ttSpace;
}

void TSynGoodGeneralSyn::ScanHexNumber()
{
    // A "$" with no digit after it is still a number token of its own.
    position_ = skipWhile(position_ + 1, kHexDigitChars);
    tokenKind_ = TGeneralTokenKind::ttNumber;
}

void TSynGoodGeneralSyn::ScanIdentifier()
{
    // One pass finds the word's end and upper-cases its first bytes into a fixed buffer for the lookup.
    std::array<char, kLookupBufferSize> upper;
    const char *const bytes = line_.data();
    const std::size_t end = line_.size();
    std::size_t at = position_;
    std::size_t copied = 0;
    while (at < end && isIdentifierChar(static_cast<unsigned char>(bytes[at]))) {
        if (copied < upper.size()) upper[copied++] = foldToUpper(bytes[at]);
        ++at;
    }
    position_ = at;
    tokenKind_ = classifyWord(TokenView(), {upper.data(), copied});
}

void TSynGoodGeneralSyn::ScanNumber()
{
    ++position_;
    tokenKind_ = TGeneralTokenKind::ttNumber;
    for (;;) {
        const unsigned char c = current();
        // "1..2" is a range-like pair of dots: neither belongs to the number.
        if (c == '.' && charAt(position_ + 1) == '.') return;
        if (c == '.' || (c >= '0' && c <= '9') || c == 'E' || c == 'e') {
            ++position_;
            continue;
        }
        if (c == 'x') position_ = skipWhile(position_ + 1, kHexDigitChars);
        return;
    }
}

void TSynGoodGeneralSyn::ScanSlash()
{
    // "//" starts a comment whatever the comment styles say.
    if (charAt(position_ + 1) == '/') {
        position_ = skipToLineBreak(position_ + 2);
        tokenKind_ = TGeneralTokenKind::ttComment;
        return;
    }
    ++position_;
    tokenKind_ = TGeneralTokenKind::ttSymbol;
}

void TSynGoodGeneralSyn::ScanSemicolon()
{
    if (comments_.contains(TCommentStyle::csAsmStyle) || comments_.contains(TCommentStyle::csBasStyle)) {
        tokenKind_ = TGeneralTokenKind::ttComment;
        scanState_ = kNormalScanState;
        // Such a comment runs to the end of the text handed in, line breaks included.
        ++position_;
        while (current() != '\0') ++position_;
        return;
    }
    ++position_;
    tokenKind_ = TGeneralTokenKind::ttSymbol;
}

void TSynGoodGeneralSyn::ScanString()
{
    tokenKind_ = TGeneralTokenKind::ttString;
    const auto delimiter = static_cast<unsigned char>(stringDelimiter_);
    // An opening triple delimiter: move onto the third, which the loop then consumes as content.
    if (charAt(position_ + 1) == delimiter && charAt(position_ + 2) == delimiter) position_ += 2;
    // No escape character: the first delimiter after the opening one closes the string.
    if (!endsLine(current())) {
        const char *const bytes = line_.data();
        const std::size_t end = line_.size();
        std::size_t at = position_ + 1;
        while (at < end && static_cast<unsigned char>(bytes[at]) != delimiter &&
               !endsLine(static_cast<unsigned char>(bytes[at])))
            ++at;
        position_ = at;
    }
    // Take the closing delimiter, or the CR or LF at which an unclosed string stopped.
    if (current() != '\0') ++position_;
}

void TSynGoodGeneralSyn::ScanOther()
{
    ++position_;
    tokenKind_ = TGeneralTokenKind::ttOther;
}

} // namespace qm
