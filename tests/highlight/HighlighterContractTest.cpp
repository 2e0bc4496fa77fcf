// TSynGoodGeneralSyn as a component: construction, attributes, properties, word lists and notifications.
#include "TokenTestSupport.h"

#include "highlight/JassVocabulary.h"
#include "highlight/SynHighlighterGoodGeneral.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

using enum TGeneralTokenKind;

// Counts change notifications so that a test can assert how many a single call sent.
class CountingListener : public THighlighterListener {
public:
    void highlightChanged() override { ++changes; }
    void highlighterDestroyed() override {}
    int changes = 0;
};

class HighlighterContract : public testing::Test {
protected:
    HighlighterContract() { highlighter.AddListener(&listener); }
    // Removing the listener in the destructor body, before either member is destroyed, keeps the
    // highlighter from holding a pointer to a listener that is gone.
    ~HighlighterContract() override { highlighter.RemoveListener(&listener); }

    // Writes straight into the highlighter's own list instead of going through SetKeyWords; the
    // notification test shows this sends no notification.
    void loadWords(TSynWordList &list, std::initializer_list<const char *> words)
    {
        list.clear();
        for (const char *word : words) list.add(word);
    }

    TSynGoodGeneralSyn highlighter;
    CountingListener listener;
};

TEST_F(HighlighterContract, RegistryHoldsEightAttributesInNameOrderWithoutTheMarkKeyAttribute)
{
    // Names sort alphabetically, so "Reserved word" falls between Preprocessor and Space.
    const std::vector<std::pair<std::string, TSynHighlighterAttributes *>> expected = {
        {"Comment", &highlighter.CommentAttri()},       {"Identifier", &highlighter.IdentifierAttri()},
        {"Number", &highlighter.NumberAttri()},         {"Preprocessor", &highlighter.PreprocessorAttri()},
        {"Reserved word", &highlighter.KeyAttri()},     {"Space", &highlighter.SpaceAttri()},
        {"String", &highlighter.StringAttri()},         {"Symbol", &highlighter.SymbolAttri()},
    };
    ASSERT_EQ(highlighter.RegisteredAttributeCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(highlighter.RegisteredAttributeAt(i)->Name(), expected[i].first);
        EXPECT_EQ(highlighter.RegisteredAttributeAt(i), expected[i].second);
    }
    // Indexes outside 0..7 return null.
    EXPECT_EQ(highlighter.RegisteredAttributeAt(8), nullptr);
    EXPECT_EQ(highlighter.RegisteredAttributeAt(-1), nullptr);
    // The mark-key attribute shares the key attribute's name but is a separate object, and it is
    // not in the registry.
    EXPECT_EQ(highlighter.MarkKeyAttri().Name(), "Reserved word");
    EXPECT_NE(&highlighter.MarkKeyAttri(), &highlighter.KeyAttri());
}

TEST_F(HighlighterContract, ConstructorGivesItalicCommentsBoldMarkKeysAndNoColours)
{
    const std::vector<TSynHighlighterAttributes *> all = {
        &highlighter.CommentAttri(), &highlighter.IdentifierAttri(), &highlighter.MarkKeyAttri(),
        &highlighter.KeyAttri(),     &highlighter.NumberAttri(),     &highlighter.PreprocessorAttri(),
        &highlighter.SpaceAttri(),   &highlighter.StringAttri(),     &highlighter.SymbolAttri(),
    };
    for (auto *attribute : all) {
        EXPECT_EQ(attribute->Background(), clNone);
        EXPECT_EQ(attribute->Foreground(), clNone);
        // Only comments start italic and only mark keys bold; every other attribute has no style.
        const TFontStyles expected = attribute == &highlighter.CommentAttri()   ? TFontStyles{TFontStyle::fsItalic}
                                     : attribute == &highlighter.MarkKeyAttri() ? TFontStyles{TFontStyle::fsBold}
                                                                                : TFontStyles{};
        EXPECT_EQ(attribute->Style(), expected) << attribute->Name();
    }
    EXPECT_TRUE(highlighter.Comments().empty());
    EXPECT_FALSE(highlighter.DetectPreprocessor());
    EXPECT_EQ(highlighter.StringDelim(), TStringDelim::sdSingleQuote);
    // A fresh highlighter's scan state reads 4, and ClearScanState below returns it to 4.
    EXPECT_EQ(highlighter.ReadScanState(), 4);
    EXPECT_TRUE(highlighter.KeyWords().empty());
    EXPECT_TRUE(highlighter.MarkKeyWords().empty());
    EXPECT_EQ(highlighter.SyntaxName(), "General");
}

TEST_F(HighlighterContract, DefaultAttributeForRoles)
{
    EXPECT_EQ(highlighter.DefaultAttributeFor(0), &highlighter.CommentAttri());
    EXPECT_EQ(highlighter.DefaultAttributeFor(1), &highlighter.IdentifierAttri());
    EXPECT_EQ(highlighter.DefaultAttributeFor(2), &highlighter.KeyAttri());
    EXPECT_EQ(highlighter.DefaultAttributeFor(3), &highlighter.StringAttri());
    EXPECT_EQ(highlighter.DefaultAttributeFor(4), &highlighter.SpaceAttri());
    // Roles 0 to 4 have attributes; any other role gives null.
    EXPECT_EQ(highlighter.DefaultAttributeFor(5), nullptr);
    EXPECT_EQ(highlighter.DefaultAttributeFor(-1), nullptr);
}

TEST_F(HighlighterContract, EachTokenKindHasItsNumberAndAttribute)
{
    // Both words are loaded in upper case; lookups ignore case, so "mark" and "Key" match.
    loadWords(highlighter.KeyWords(), {"KEY"});
    loadWords(highlighter.MarkKeyWords(), {"MARK"});
    struct KindCase {
        const char *line;
        int code;
        TSynHighlighterAttributes *attribute;
    };
    // No case uses code 6. An empty line gives code 4 with no attribute, and "/" and "(" have
    // different codes but both use the symbol attribute.
    const std::vector<KindCase> cases = {
        {"// c", 0, &highlighter.CommentAttri()}, {"mark", 1, &highlighter.MarkKeyAttri()},
        {"word", 2, &highlighter.IdentifierAttri()}, {"Key", 3, &highlighter.KeyAttri()},
        {"", 4, nullptr},                         {"12", 5, &highlighter.NumberAttri()},
        {" ", 7, &highlighter.SpaceAttri()},      {"'s'", 8, &highlighter.StringAttri()},
        {"/", 9, &highlighter.SymbolAttri()},     {"(", 10, &highlighter.SymbolAttri()},
    };
    for (const auto &c : cases) {
        // Each case looks only at the first token of its line.
        highlighter.BeginLine(c.line, 0);
        EXPECT_EQ(highlighter.TokenKindCode(), c.code) << c.line;
        EXPECT_EQ(highlighter.TokenAttributes(), c.attribute) << c.line;
        EXPECT_EQ(tokenKindName(highlighter.TokenKind()), tokenKindName(static_cast<TGeneralTokenKind>(c.code)));
    }
}

TEST_F(HighlighterContract, ScanStateKeepsItsLowEightBits)
{
    // Only the low eight bits are kept: -1 reads back 255, 265 reads 9, -256 reads 0.
    const std::vector<std::pair<int, int>> writes = {{-1, 255}, {0, 0}, {7, 7}, {256 + 9, 9}, {-256, 0}};
    for (auto [written, read] : writes) {
        highlighter.WriteScanState(written);
        EXPECT_EQ(highlighter.ReadScanState(), read) << written;
    }
    highlighter.ClearScanState();
    EXPECT_EQ(highlighter.ReadScanState(), 4);
}

TEST_F(HighlighterContract, NotificationsFollowEachProperty)
{
    struct Step {
        const char *what;
        std::function<void()> change;
        int notifications;
    };
    // SetComments notifies even when the value is unchanged, while SetDetectPreprocessor notifies
    // only on a change. Identifier characters and the string delimiter never notify. Registered
    // attributes notify only when a value changes, the unregistered mark-key attribute does not
    // notify, and neither do direct list edits.
    const std::vector<Step> steps = {
        {"comments", [&] { highlighter.SetComments({TCommentStyle::csCStyle}); }, 1},
        {"same comments again", [&] { highlighter.SetComments({TCommentStyle::csCStyle}); }, 1},
        {"preprocessor on", [&] { highlighter.SetDetectPreprocessor(true); }, 1},
        {"preprocessor on again", [&] { highlighter.SetDetectPreprocessor(true); }, 0},
        {"identifier chars", [&] { highlighter.SetIdentifierChars("ab"); }, 0},
        {"string delimiter", [&] { highlighter.SetStringDelim(TStringDelim::sdDoubleQuote); }, 0},
        {"key foreground", [&] { highlighter.KeyAttri().SetForeground(clBlue); }, 1},
        {"same key foreground", [&] { highlighter.KeyAttri().SetForeground(clBlue); }, 0},
        {"comment style", [&] { highlighter.CommentAttri().SetStyle({}); }, 1},
        {"mark key foreground", [&] { highlighter.MarkKeyAttri().SetForeground(clBlue); }, 0},
        {"words loaded into the own list", [&] { highlighter.KeyWords().add("X"); }, 0},
    };
    for (const auto &step : steps) {
        // Each step counts only its own notifications, so a step's result does not depend on the
        // ones before it.
        const int before = listener.changes;
        step.change();
        EXPECT_EQ(listener.changes - before, step.notifications) << step.what;
    }
}

TEST_F(HighlighterContract, IdentifierCharsReadBackInCodeOrder)
{
    std::string fromExclamationMark;
    for (int c = '!'; c < 256; ++c) fromExclamationMark.push_back(static_cast<char>(c));
    // The default set is every byte from '!' (33) up to 255, which is 223 characters.
    EXPECT_EQ(highlighter.IdentifierChars(), fromExclamationMark);
    EXPECT_EQ(highlighter.IdentifierCharacterSet().count(), 223u);

    highlighter.SetIdentifierChars("ba");
    // Characters read back in byte order, whatever order they were given in.
    EXPECT_EQ(highlighter.IdentifierChars(), "ab");
    EXPECT_TRUE(highlighter.IdentifierCharacterSet().test('a'));
    EXPECT_FALSE(highlighter.IdentifierCharacterSet().test('!'));

    highlighter.SetIdentifierChars("");
    EXPECT_EQ(highlighter.IdentifierChars(), "");
    EXPECT_TRUE(highlighter.IdentifierCharacterSet().none());

    // Every byte value, the zero byte and 255 included, reads back.
    std::string all;
    // All 256 byte values, given in descending order; reading them back as 256 characters shows
    // the zero byte kept inside the string.
    for (int c = 255; c >= 0; --c) all.push_back(static_cast<char>(c));
    highlighter.SetIdentifierChars(all);
    EXPECT_EQ(highlighter.IdentifierChars().size(), 256u);
    EXPECT_EQ(static_cast<unsigned char>(highlighter.IdentifierChars().back()), 255);
}

TEST_F(HighlighterContract, AssigningWordsUpperCasesTheCallersListAndSortsTheOwnOne)
{
    TStringList given;
    for (const char *word : {"foo", "Bar", "FOO"}) given.add(word);
    highlighter.SetKeyWords(given);
    // Assigning upper-cases the caller's list in place, duplicates included, and leaves it not
    // updating. The highlighter's own list is sorted with duplicates dropped, and each assignment
    // sends one notification.
    EXPECT_EQ(given.items(), (std::vector<std::string>{"FOO", "BAR", "FOO"}));
    EXPECT_FALSE(given.updating());
    EXPECT_EQ(highlighter.KeyWords().items(), (std::vector<std::string>{"BAR", "FOO"}));
    EXPECT_EQ(listener.changes, 1);

    highlighter.SetMarkKeyWords(given);
    EXPECT_EQ(highlighter.MarkKeyWords().items(), (std::vector<std::string>{"BAR", "FOO"}));
    EXPECT_EQ(listener.changes, 2);
}

TEST_F(HighlighterContract, AssigningASortedListIsRefusedAndKeepsTheOwnList)
{
    loadWords(highlighter.KeyWords(), {"KEEP"});
    // A sorted list is refused with EStringListError. Neither list changes, the caller's list is
    // left not updating, and no notification is sent.
    TStringList sorted(true, TStringList::Duplicates::Ignore);
    sorted.add("b");
    sorted.add("a");
    try {
        highlighter.SetKeyWords(sorted);
        FAIL() << "a sorted list was accepted";
    } catch (const EStringListError &error) {
        EXPECT_STREQ(error.what(), "Operation not allowed on sorted list");
    }
    EXPECT_EQ(highlighter.KeyWords().items(), (std::vector<std::string>{"KEEP"}));
    EXPECT_EQ(sorted.items(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(sorted.updating());
    EXPECT_EQ(listener.changes, 0);
}

TEST_F(HighlighterContract, WordListsDecideKeywordsInAnyLetterCase)
{
    // With both lists empty, "if" is an ordinary identifier.
    EXPECT_EQ(tokensOf(highlighter, "if"), (std::vector<Token>{{ttIdentifier, "if"}})) << "empty lists";

    // Words loaded straight into the own list are taken as they are, mixed case included.
    loadWords(highlighter.KeyWords(), {"GetUnitX", "BOTH", "R2I", "PLAYER_STATE_X"});
    // "IF" is only in the mark list, so "If" becomes a mark key. "Both" appears in both lists and
    // comes out as a key. Extra or missing characters break a match, and because '-' is an
    // identifier character by default, "-if" is a single identifier.
    loadWords(highlighter.MarkKeyWords(), {"IF", "both"});
    const std::vector<Token> expected = {
        {ttKey, "getunitx"},  {ttKey, "GETUNITX"},       {ttKey, "r2i"},      {ttKey, "player_state_x"},
        {ttMarkKey, "If"},    {ttKey, "Both"},           {ttIdentifier, "getunitx_"}, {ttIdentifier, "R2I2"},
        {ttIdentifier, "ifx"}, {ttIdentifier, "-if"},
    };
    EXPECT_EQ(withoutSpaces(tokensOf(highlighter, "getunitx GETUNITX r2i player_state_x If Both getunitx_ R2I2 ifx -if")),
              expected);
    EXPECT_TRUE(highlighter.IsListedKeyword("getUnitX"));
    // IsListedKeyword checks the key list only, so "IF", which is only in the mark list, is not
    // found.
    EXPECT_FALSE(highlighter.IsListedKeyword("IF"));
    EXPECT_TRUE(highlighter.IsMarkKeyword("if"));
    EXPECT_TRUE(highlighter.IsMarkKeyword("BOTH"));
}

TEST_F(HighlighterContract, LongWordsAreLookedUpToo)
{
    // Words around and beyond the lookup buffer's size, and a token far longer than any word.
    const std::string word64(64, 'W');
    const std::string word65(65, 'W');
    const std::string word300 = std::string(299, 'L') + "X";
    loadWords(highlighter.KeyWords(), {});
    highlighter.KeyWords().add(word64);
    highlighter.KeyWords().add(word300);
    highlighter.MarkKeyWords().add(word65);
    auto lower = [](std::string s) {
        for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    EXPECT_EQ(tokensOf(highlighter, lower(word64)), (std::vector<Token>{{ttKey, lower(word64)}}));
    EXPECT_EQ(tokensOf(highlighter, lower(word65)), (std::vector<Token>{{ttMarkKey, lower(word65)}}));
    EXPECT_EQ(tokensOf(highlighter, lower(word300)), (std::vector<Token>{{ttKey, lower(word300)}}));
    // One 'X' longer than the 300-character word makes the token an identifier.
    const std::string longer = word300 + "X";
    EXPECT_EQ(tokensOf(highlighter, longer), (std::vector<Token>{{ttIdentifier, longer}}));
}

TEST(SynWordList, KeepsSortedOrderDropsCaseInsensitiveDuplicatesAndFollowsRemovals)
{
    TSynWordList list;
    // add returns the position it sorted into: "Alpha" goes before "beta" at 0. A duplicate that
    // differs only in case returns -1 and leaves the list as it was.
    EXPECT_EQ(list.add("beta"), 0);
    EXPECT_EQ(list.add("Alpha"), 0);
    EXPECT_EQ(list.add("BETA"), -1);
    EXPECT_EQ(list.items(), (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_TRUE(list.contains("ALPHA"));
    EXPECT_TRUE(list.containsUpperCase("BETA"));
    // containsUpperCase compares exactly, so the caller has to upper-case the probe first.
    EXPECT_FALSE(list.containsUpperCase("beta")) << "the caller folds before this lookup";
    list.remove(0);
    EXPECT_FALSE(list.contains("alpha"));
    EXPECT_TRUE(list.contains("Beta"));
    list.assign({"c", "A", "b", "a"});
    // assign sorts the words and drops case-insensitive duplicates, keeping the first one given:
    // "A" stays and "a" goes.
    EXPECT_EQ(list.items(), (std::vector<std::string>{"A", "b", "c"}));
    list.clear();
    EXPECT_FALSE(list.contains("b"));
    EXPECT_EQ(list.count(), 0u);
}

TEST(SynWordList, HashedLookupAnswersAsTheSortedListLookup)
{
    // The index is a faster way to the same answer as a case-folding binary search of the list.
    TSynWordList list;
    for (std::string_view name : jassLibraryNames()) list.add(std::string(name));
    list.add("Mixed_Case9");
    list.add("\xC9T\xC9");
    std::vector<std::string> probes;
    for (const std::string &entry : list.items()) {
        std::string lower = entry;
        for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // For each entry the probes are: the entry as stored, its lower-case form, one character
        // longer, and without its first or last character.
        probes.insert(probes.end(), {entry, lower, entry + "X", entry.substr(1), entry.substr(0, entry.size() - 1)});
    }
    // Extra probes: the empty string, a 200-character word, a name spelled differently, and
    // high-byte variants of the high-byte entry.
    probes.insert(probes.end(), {"", "\xE9T\xE9", "\xC9t\xC9", "mixed_case9", "MIXED-CASE9", std::string(200, 'A')});
    for (const std::string &probe : probes)
        EXPECT_EQ(list.contains(probe), list.indexOf(probe) >= 0) << probe;
}

} // namespace
} // namespace qm::test
