// TSynGoodGeneralSyn: construction, properties and the highlighter contract apart from scanning.
#include "SynHighlighterGoodGeneral.h"

#include "CharacterClasses.h"

#include <algorithm>
#include <climits>

namespace qm {

namespace {
// A named attribute with only its font style set; its colours are left as the attribute's
// constructor makes them.
std::unique_ptr<TSynHighlighterAttributes> makeAttribute(std::string name, TFontStyles style = {})
{
    auto attribute = std::make_unique<TSynHighlighterAttributes>(std::move(name));
    attribute->SetStyle(style);
    return attribute;
}

// The base's default word characters: every byte from "!" up.
TSynIdentChars defaultIdentifierChars()
{
    TSynIdentChars chars;
    // Sets bits 33 through 255, so the controls and the space (0 to 32) are the only word
    // boundaries.
    for (int c = '!'; c < 256; ++c) chars.set(static_cast<std::size_t>(c));
    return chars;
}

// Ends an update of a caller's list even when upper-casing its entries is refused.
class ListUpdate {
public:
    // beginUpdate here and endUpdate in the destructor, so the update is closed even when set
    // throws partway through.
    explicit ListUpdate(TStringList &list) : list_(list) { list_.beginUpdate(); }
    ~ListUpdate() { list_.endUpdate(); }
    ListUpdate(const ListUpdate &) = delete;
    ListUpdate &operator=(const ListUpdate &) = delete;

private:
    TStringList &list_;
};
} // namespace

TSynGoodGeneralSyn::TSynGoodGeneralSyn()
{
    // The key and mark-key attributes share the name "Reserved word"; only the key attribute joins
    // the registry, which allows a name once.
    auto take = [this](std::unique_ptr<TSynHighlighterAttributes> attribute) {
        // The raw pointer is taken before the move, because the unique_ptr is empty once ownership
        // passes to the registry.
        TSynHighlighterAttributes *raw = attribute.get();
        RegisterAttribute(std::move(attribute));
        return raw;
    };
    commentAttri_ = take(makeAttribute("Comment", {TFontStyle::fsItalic}));
    identifierAttri_ = take(makeAttribute("Identifier"));
    auto keyAttri = makeAttribute("Reserved word");
    markKeyAttri_ = makeAttribute("Reserved word", {TFontStyle::fsBold});
    keyAttri_ = take(std::move(keyAttri));
    numberAttri_ = take(makeAttribute("Number"));
    spaceAttri_ = take(makeAttribute("Space"));
    stringAttri_ = take(makeAttribute("String"));
    symbolAttri_ = take(makeAttribute("Symbol"));
    preprocessorAttri_ = take(makeAttribute("Preprocessor"));
    HookAttributeChanges();
    // The slots follow TGeneralTokenKind's numbers one for one; reordering either the enum or this
    // list would paint tokens with the wrong attribute.
    attributeOfKind_ = {commentAttri_,      markKeyAttri_.get(), identifierAttri_, keyAttri_,
                        nullptr /* end of line */, numberAttri_, preprocessorAttri_, spaceAttri_,
                        stringAttri_,       symbolAttri_,        symbolAttri_ /* other */};

    stringDelimiter_ = '\'';
    identifierChars_ = defaultIdentifierChars();
    // Built from the delimiter set just above, so the single quote starts strings until
    // SetStringDelim changes it.
    dispatchTable_ = BuildDispatchTable(stringDelimiter_);
    scanState_ = kNormalScanState;
}

TSynGoodGeneralSyn::~TSynGoodGeneralSyn() = default;

// Mark keys, numbers, symbols and the preprocessor attribute have no role here.
TSynHighlighterAttributes *TSynGoodGeneralSyn::DefaultAttributeFor(int role) const
{
    switch (role) {
    case 0: return commentAttri_;
    case 1: return identifierAttri_;
    case 2: return keyAttri_;
    case 3: return stringAttri_;
    case 4: return spaceAttri_;
    default: return nullptr;
    }
}

void TSynGoodGeneralSyn::BeginLine(std::string_view text, int index)
{
    // Token starts are reported as int; a line beyond that range is tokenized up to it.
    line_ = text.substr(0, std::min<std::size_t>(text.size(), INT_MAX));
    position_ = 0;
    lineIndex_ = index;
    // Scans the first token right away, so TokenView and TokenKind are valid on return; an empty
    // view yields ttEndOfLine at once.
    AdvanceToken();
}

void TSynGoodGeneralSyn::assignWordList(TSynWordList &own, TStringList &given)
{
    {
        // The inner scope makes endUpdate run before own.assign, and also when set throws on a
        // sorted list, which skips the assign and leaves the own list as it was.
        ListUpdate update(given);
        for (std::size_t i = 0; i < given.count(); ++i) {
            std::string upper = given[i];
            // ASCII-only folding: "call" becomes "CALL", and bytes above 127 stay as they are.
            std::transform(upper.begin(), upper.end(), upper.begin(), foldToUpper);
            given.set(i, std::move(upper));
        }
    }
    own.assign(given.items());
}

void TSynGoodGeneralSyn::SetKeyWords(TStringList &words)
{
    assignWordList(keyWords_, words);
    NotifyHighlightChanged();
}

void TSynGoodGeneralSyn::SetMarkKeyWords(TStringList &words)
{
    assignWordList(markKeyWords_, words);
    NotifyHighlightChanged();
}

void TSynGoodGeneralSyn::SetComments(TCommentStyles value)
{
    comments_ = value;
    NotifyHighlightChanged();
}

void TSynGoodGeneralSyn::SetDetectPreprocessor(bool value)
{
    // Unlike SetComments, an unchanged value returns without notifying.
    if (value == detectPreprocessor_) return;
    detectPreprocessor_ = value;
    NotifyHighlightChanged();
}

std::string TSynGoodGeneralSyn::IdentifierChars() const
{
    std::string chars;
    // Walks the bytes in ascending order, so the result comes back sorted and without duplicates,
    // whatever order SetIdentifierChars was given.
    for (int c = 0; c < 256; ++c)
        if (identifierChars_.test(static_cast<std::size_t>(c))) chars.push_back(static_cast<char>(c));
    return chars;
}

void TSynGoodGeneralSyn::SetIdentifierChars(std::string_view chars)
{
    // The whole set is replaced and nothing is notified; the dispatch table stays as it is, since
    // the tokenizer uses kIdentifierChars instead.
    identifierChars_.reset();
    for (char c : chars) identifierChars_.set(static_cast<unsigned char>(c));
}

TStringDelim TSynGoodGeneralSyn::StringDelim() const
{
    // Any delimiter other than the single quote is reported as the double quote.
    return stringDelimiter_ == '\'' ? TStringDelim::sdSingleQuote : TStringDelim::sdDoubleQuote;
}

void TSynGoodGeneralSyn::SetStringDelim(TStringDelim value)
{
    const char delimiter = value == TStringDelim::sdSingleQuote ? '\'' : '"';
    // An unchanged delimiter returns before the 256-entry table is rebuilt; no change is notified
    // in either case.
    if (delimiter == stringDelimiter_) return;
    stringDelimiter_ = delimiter;
    // The table is rebuilt whole, so the old delimiter's byte goes back to its ordinary scanner:
    // the single quote to ScanOther.
    dispatchTable_ = BuildDispatchTable(stringDelimiter_);
}

} // namespace qm
