// Applies the main window's stored settings for SynGoodGeneralSyn1 to a new general highlighter.
#include "JassHighlighter.h"

#include "JassVocabulary.h"

namespace qm {

namespace {
// One row of styling: a pointer to the highlighter's attribute getter, and the colours and font
// style written into the attribute it returns.
struct TAttributeSetting {
    TSynHighlighterAttributes &(TSynGoodGeneralSyn::*attribute)() const;
    TColor background;
    TColor foreground;
    TFontStyles style;
};

constexpr TColor kCommentBackground = 0x00EEEEEE;
constexpr TColor kMarkKeyForeground = 0x00660000;
constexpr TColor kSymbolForeground = 0x005C5C5C;

// One row per attribute getter, nine in all; createJassHighlighter applies them in this order to
// the new highlighter.
const TAttributeSetting kAttributeSettings[] = {
    {&TSynGoodGeneralSyn::CommentAttri, kCommentBackground, clGray, {TFontStyle::fsItalic}},
    {&TSynGoodGeneralSyn::IdentifierAttri, clNone, clBlack, {}},
    {&TSynGoodGeneralSyn::MarkKeyAttri, clNone, kMarkKeyForeground, {TFontStyle::fsBold}},
    {&TSynGoodGeneralSyn::KeyAttri, clNone, clBlack, {}},
    {&TSynGoodGeneralSyn::NumberAttri, clNone, clBlue, {}},
    {&TSynGoodGeneralSyn::PreprocessorAttri, clNone, clBlack, {}},
    {&TSynGoodGeneralSyn::SpaceAttri, clNone, clBlack, {}},
    {&TSynGoodGeneralSyn::StringAttri, clNone, clBlack, {}},
    {&TSynGoodGeneralSyn::SymbolAttri, clNone, kSymbolForeground, {TFontStyle::fsBold}},
};

// The stored word lists go straight into the component's own list, as a form reader loads them.
void loadWords(TSynWordList &list, const std::vector<std::string_view> &words)
{
    // Clearing first makes the stored words replace whatever the list held. The words bypass
    // SetKeyWords, so nothing is upper-cased or copied back to a caller's list.
    list.clear();
    for (std::string_view word : words) list.add(std::string(word));
}

std::string charactersFromExclamationMark()
{
    // Bytes 33 ("!") through 255 in ascending order, 223 characters, the same set
    // defaultIdentifierChars builds.
    std::string chars;
    for (int c = '!'; c < 256; ++c) chars.push_back(static_cast<char>(c));
    return chars;
}
} // namespace

std::unique_ptr<TSynGoodGeneralSyn> createJassHighlighter()
{
    auto highlighter = std::make_unique<TSynGoodGeneralSyn>();
    for (const auto &setting : kAttributeSettings) {
        // Calls the stored member-function pointer on the new highlighter to reach the attribute
        // that this row styles.
        TSynHighlighterAttributes &attribute = ((*highlighter).*setting.attribute)();
        attribute.SetBackground(setting.background);
        attribute.SetForeground(setting.foreground);
        attribute.SetStyle(setting.style);
    }
    // Only C-style comments, so a semicolon stays a symbol: ScanSemicolon starts a comment only
    // for the asm or Basic style.
    highlighter->SetComments({TCommentStyle::csCStyle});
    highlighter->SetDetectPreprocessor(false);
    highlighter->SetIdentifierChars(charactersFromExclamationMark());
    // Switching to the double quote rebuilds the dispatch table, so '"' starts strings and the
    // single quote falls back to ScanOther.
    highlighter->SetStringDelim(TStringDelim::sdDoubleQuote);
    loadWords(highlighter->KeyWords(), jassLibraryNames());
    loadWords(highlighter->MarkKeyWords(), jassMarkKeywords());
    return highlighter;
}

} // namespace qm
