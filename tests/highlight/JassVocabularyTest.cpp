// The JASS vocabulary data and the JASS highlighter's stored settings.
#include "TokenTestSupport.h"

#include "highlight/JassHighlighter.h"
#include "highlight/JassVocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace qm::test {
namespace {

using enum TGeneralTokenKind;

// Lowers each byte through unsigned char, because std::tolower on a negative char value is
// undefined; letters become lower case and other bytes stay as they are.
std::string lowerCased(std::string_view word)
{
    std::string lower(word);
    for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The stored order: ascending, letters without case, "_" before digits and letters.
std::string orderKey(std::string_view word)
{
    // Swaps each "_" for the byte 0x01, which sorts below every digit and capital, so a plain
    // string comparison puts an underscore first. For example, "ALLIANCE_SHARED_XP" against
    // "ALLIANCETYPE" differs at index 8, where 0x01 is less than 'T'. The names hold only
    // capitals, so ignoring case needs no other step.
    std::string key(word);
    std::replace(key.begin(), key.end(), '_', '\x01');
    return key;
}

// EXPECT_EQ compares the vectors element by element, so this checks both the eighteen words and
// their alphabetical order.
TEST(JassVocabulary, MarkKeywordsAreTheEighteenLanguageKeywords)
{
    const std::vector<std::string_view> expected = {
        "CALL", "CONSTANT", "ELSE", "ELSEIF", "ENDFUNCTION", "ENDIF", "ENDLOOP", "EXITWHEN", "FUNCTION",
        "IF",   "LOCAL",    "LOOP", "NATIVE", "RETURN",      "RETURNS", "TAKES", "THEN",    "TYPE",
    };
    EXPECT_EQ(jassMarkKeywords(), expected);
}

TEST(JassVocabulary, LibraryNamesFollowTheStoredOrderInCapitals)
{
    const auto &names = jassLibraryNames();
    // 1074 is also the keyword count the highlighter must report in AppliesTheStoredFormValues, so
    // the two tests fail together if the list grows or shrinks.
    ASSERT_EQ(names.size(), 1074u);
    EXPECT_EQ(names.front(), "ABILITY");
    EXPECT_EQ(names.back(), "WIDGETEVENT");
    // A strict less-than between neighbours proves the order and also that no name occurs twice.
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(orderKey(names[i - 1]), orderKey(names[i])) << names[i - 1] << " before " << names[i];
    // Names made only of capitals, digits and "_" let the highlighter test build the lower and
    // mixed case forms by changing letters alone.
    for (std::string_view name : names)
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }))
            << name;
    // Gives the index of a name in the stored list.
    const auto position = [&](std::string_view name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // Both pairs differ first at an underscore against a letter, so they check the
    // "_"-before-letters rule that orderKey encodes.
    EXPECT_LT(position("ALLIANCE_SHARED_XP"), position("ALLIANCETYPE"));
    EXPECT_LT(position("PLAYER_STATE_UNFOLLOWABLE"), position("PLAYERCOLOR"));
}

TEST(JassVocabulary, LibraryNamesHaveTheirFamilies)
{
    const auto &names = jassLibraryNames();
    const auto countIf = [&](auto predicate) { return std::count_if(names.begin(), names.end(), predicate); };
    // 204 of the names contain an underscore.
    EXPECT_EQ(countIf([](std::string_view n) { return n.find('_') != n.npos; }), 204);
    // Each prefix ends in "_" and none is the start of another, so the families are disjoint sets
    // of underscore names.
    const std::vector<std::pair<std::string_view, int>> families = {
        {"EVENT_", 64}, {"PLAYER_", 63}, {"MAP_", 41}, {"ALLIANCE_", 9}, {"GAME_", 9},
        {"SOUND_", 8},  {"RACE_", 6},    {"JASS_", 2}, {"VERSION_", 2},
    };
    int inFamilies = 0;
    for (auto [prefix, count] : families) {
        EXPECT_EQ(countIf([&](std::string_view n) { return n.starts_with(prefix); }), count) << prefix;
        inFamilies += count;
    }
    // With the families disjoint, a total equal to the underscore count means every underscore
    // name falls into exactly one family.
    EXPECT_EQ(inFamilies, 204);
    const std::vector<std::string_view> withDigits = {
        "ABILITYID2STRING", "ATAN2", "DEG2RAD", "I2R", "I2S", "JASS_GAME_EVENTS_WAR3", "ORDERID2STRING",
        "R2I", "R2S", "R2SW", "RAD2DEG", "S2I", "S2R", "UNITID2STRING",
    };
    std::vector<std::string_view> actualWithDigits;
    std::copy_if(names.begin(), names.end(), std::back_inserter(actualWithDigits),
                 [](std::string_view n) { return n.find_first_of("0123456789") != n.npos; });
    // This compares the digit-bearing names as a whole vector, so both the set of fourteen names
    // and their stored order must match.
    EXPECT_EQ(actualWithDigits, withDigits);
    // Carried without the trailing "=" of the stored entry, so it can match a token.
    EXPECT_NE(std::find(names.begin(), names.end(), "ALLIANCE_SHARED_ADVANCED_CONTROL"), names.end());
    // The word operators are library names, so the highlighter marks them as ttKey, as "and" shows
    // in the near-miss test.
    for (std::string_view op : {"AND", "OR", "NOT"})
        EXPECT_NE(std::find(names.begin(), names.end(), op), names.end()) << op;
}

TEST(JassVocabulary, ListsAreDisjointAndLeaveOutPlainLanguageWords)
{
    std::set<std::string_view> library(jassLibraryNames().begin(), jassLibraryNames().end());
    // The set drops duplicates, so equal sizes mean each library name is unique.
    EXPECT_EQ(library.size(), jassLibraryNames().size()) << "a library name occurs twice";
    // A mark keyword that is also a library name could get either of two kinds, so the lists must
    // not share a word.
    for (std::string_view mark : jassMarkKeywords()) EXPECT_EQ(library.count(mark), 0u) << mark;
    std::set<std::string_view> marks(jassMarkKeywords().begin(), jassMarkKeywords().end());
    // These language words are in neither list, so the highlighter gives them ttIdentifier rather
    // than a keyword kind.
    for (std::string_view word : {"SET", "GLOBALS", "ENDGLOBALS", "ARRAY", "TRUE", "FALSE", "NULL", "NOTHING",
                                  "INTEGER", "REAL", "BOOLEAN", "STRING", "HANDLE", "CODE"}) {
        EXPECT_EQ(library.count(word), 0u) << word;
        EXPECT_EQ(marks.count(word), 0u) << word;
    }
}

TEST(JassHighlighter, EveryVocabularyWordInLowerOrMixedCaseIsAKeyword)
{
    auto highlighter = createJassHighlighter();
    // Matching ignores case: each stored capital name, in all lower case and with only its first
    // letter raised, must come back as one ttKey token covering the whole word.
    for (std::string_view name : jassLibraryNames()) {
        const std::string lower = lowerCased(name);
        EXPECT_EQ(tokensOf(*highlighter, lower), (std::vector<Token>{{ttKey, lower}}));
        std::string mixed = lower;
        mixed[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(mixed[0])));
        EXPECT_EQ(tokensOf(*highlighter, mixed), (std::vector<Token>{{ttKey, mixed}}));
    }
    // Mark keywords are checked in lower case only, and must give ttMarkKey, not ttKey.
    for (std::string_view keyword : jassMarkKeywords()) {
        const std::string lower = lowerCased(keyword);
        EXPECT_EQ(tokensOf(*highlighter, lower), (std::vector<Token>{{ttMarkKey, lower}}));
    }
}

TEST(JassHighlighter, NearMissesAndPlainLanguageWordsAreIdentifiers)
{
    auto highlighter = createJassHighlighter();
    // A keyword must be the whole token. A trailing "_" or an extra letter makes a different word
    // that is only an identifier, while "GetUnitTypeId" matches in any case.
    const std::vector<Token> expected = {
        {ttIdentifier, "GetUnitX_"}, {ttIdentifier, "set"},     {ttIdentifier, "integer"},
        {ttIdentifier, "endglobals"}, {ttIdentifier, "GetUnitXY"}, {ttKey, "GetUnitTypeId"},
        {ttKey, "getunittypeid"},     {ttKey, "and"},             {ttOther, "="},
    };
    EXPECT_EQ(withoutSpaces(tokensOf(*highlighter,
                                     "GetUnitX_ set integer endglobals GetUnitXY GetUnitTypeId getunittypeid and =")),
              expected);
    // The "=" right after the name is a token of its own, so the stored name without "=" still
    // matches the word in front of it.
    EXPECT_EQ(withoutSpaces(tokensOf(*highlighter, "alliance_shared_advanced_control=")),
              (std::vector<Token>{{ttKey, "alliance_shared_advanced_control"}, {ttOther, "="}}));
}

// One row per highlighter attribute, so a single loop can check colours and style for all nine.
struct StoredAttribute {
    const char *what;
    // Pointer to a const member function of TSynGoodGeneralSyn that returns the attribute by
    // reference.
    TSynHighlighterAttributes &(TSynGoodGeneralSyn::*attribute)() const;
    TColor background;
    TColor foreground;
    TFontStyles style;
};

TEST(JassHighlighter, AppliesTheStoredFormValues)
{
    auto highlighter = createJassHighlighter();
    const std::vector<StoredAttribute> table = {
        {"comment", &TSynGoodGeneralSyn::CommentAttri, 15658734, 8421504, {TFontStyle::fsItalic}},
        {"identifier", &TSynGoodGeneralSyn::IdentifierAttri, clNone, 0, {}},
        {"mark key", &TSynGoodGeneralSyn::MarkKeyAttri, clNone, 6684672, {TFontStyle::fsBold}},
        {"key", &TSynGoodGeneralSyn::KeyAttri, clNone, 0, {}},
        {"number", &TSynGoodGeneralSyn::NumberAttri, clNone, 16711680, {}},
        {"preprocessor", &TSynGoodGeneralSyn::PreprocessorAttri, clNone, 0, {}},
        {"space", &TSynGoodGeneralSyn::SpaceAttri, clNone, 0, {}},
        {"string", &TSynGoodGeneralSyn::StringAttri, clNone, 0, {}},
        {"symbol", &TSynGoodGeneralSyn::SymbolAttri, clNone, 6052956, {TFontStyle::fsBold}},
    };
    for (const auto &row : table) {
        // Calls the member function through the row's pointer on the object that the unique_ptr
        // holds.
        const TSynHighlighterAttributes &attribute = ((*highlighter).*row.attribute)();
        EXPECT_EQ(attribute.Background(), row.background) << row.what;
        EXPECT_EQ(attribute.Foreground(), row.foreground) << row.what;
        EXPECT_EQ(attribute.Style(), row.style) << row.what;
    }
    // Only C-style comments and double-quoted strings are stored, so ";" and "'" are not special
    // by default, as the tokenizer tests show.
    EXPECT_EQ(highlighter->Comments(), TCommentStyles{TCommentStyle::csCStyle});
    EXPECT_FALSE(highlighter->DetectPreprocessor());
    EXPECT_EQ(highlighter->StringDelim(), TStringDelim::sdDoubleQuote);
    EXPECT_EQ(highlighter->IdentifierChars().size(), 223u);
    EXPECT_EQ(highlighter->IdentifierChars().front(), '!');
    EXPECT_EQ(highlighter->ReadScanState(), 4);
    EXPECT_EQ(highlighter->RegisteredAttributeCount(), 8);
    // The own lists hold the vocabulary, sorted their own way, nothing dropped.
    EXPECT_EQ(highlighter->KeyWords().count(), 1074u);
    EXPECT_EQ(highlighter->MarkKeyWords().count(), 18u);
    EXPECT_EQ(highlighter->DefaultAttributeFor(4)->Background(), clNone);
}

} // namespace
} // namespace qm::test
