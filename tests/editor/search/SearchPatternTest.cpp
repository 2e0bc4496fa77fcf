// Matching within a line: plain text and regular expressions, case, whole words, Windows-1252 letters, groups, errors.
#include "SearchTestSupport.h"

#include <string>
#include <vector>

namespace qm {
namespace {

using testing::allMatches;
using testing::flags;
using testing::mustCompile;

// One row of the matching table; its name becomes the gtest case name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P, so it must be unique and made only of letters, digits and underscores.
struct LineCase {
    const char *name;
    std::string line;
    std::string pattern;
    // Read by flags(), which ignores any other letter; an empty string keeps the default
    // SearchOptions.
    const char *options; // c: match case, w: whole word, r: regular expression
    // Byte offsets as [begin, end); an empty vector means the line has no match, and an empty
    // match shows as an equal pair such as {2, 2}.
    std::vector<std::pair<std::size_t, std::size_t>> matches; // every match, in order
};

class LineMatching : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineMatching, FindsExactlyTheExpectedMatches)
{
    const LineCase &c = GetParam();
    // allMatches restarts each search at nextStart after the previous match, so every row checks
    // the stepping rule as well as the matching itself.
    const auto pattern = mustCompile(c.pattern, flags(c.options));
    // mustCompile has already recorded the failure and returned null; stopping here keeps the
    // dereference below from seeing null.
    ASSERT_TRUE(pattern);
    // The whole vector is compared, so a missing, extra or reordered match fails the row.
    EXPECT_EQ(allMatches(*pattern, c.line), c.matches);
}

// Worked rows: in "aaaa" the search for "aa" resumes at 2 after {0, 2}, so {1, 3} is never
// reported; "x*" on "ab" matches empty at 0, 1 and 2, the last because allMatches also tries from
// == line.size().
INSTANTIATE_TEST_SUITE_P(
    Table, LineMatching,
    ::testing::Values(
        LineCase{"PlainIgnoresCase", "call Unit unit UNIT", "unit", "", {{5, 9}, {10, 14}, {15, 19}}},
        LineCase{"PlainWithCase", "call Unit unit UNIT", "unit", "c", {{10, 14}}},
        LineCase{"PlainNeverOverlaps", "aaaa", "aa", "", {{0, 2}, {2, 4}}},
        LineCase{"RegexCharactersArePlain", "a.b a+b (x)", "a+b", "", {{4, 7}}},
        LineCase{"WholeWordSkipsPartsOfWords", "unit units unit_x xunit unit", "unit", "w", {{0, 4}, {24, 28}}},
        LineCase{"WholeWordUnderscoreAndDigitsAreWordBytes", "a_b a1 a", "a", "w", {{7, 8}}},
        LineCase{"WholeWordPunctuationBounds", "(x)+x;x", "x", "w", {{1, 2}, {4, 5}, {6, 7}}},
        LineCase{"Latin1CaseFolds", "\xC9t\xE9 \xE9T\xC9", "\xE9t\xE9", "", {{0, 3}, {4, 7}}},
        LineCase{"Latin1WithCase", "\xC9t\xE9 \xE9t\xE9", "\xE9t\xE9", "c", {{4, 7}}},
        LineCase{"CodePageExtraPairsFold", "\x8A\x9A \x9F\xFF", "\x9A\x8A", "", {{0, 2}}},
        LineCase{"Latin1LettersAreWordBytes", "caf\xE9 cafe", "caf", "w", {}},
        LineCase{"RegexGroupsAndClasses", "x1 y22 z", "[a-z]\\d+", "r", {{0, 2}, {3, 6}}},
        LineCase{"RegexWordClassTakesLatin1", "na\xEFve x", "\\w+", "r", {{0, 5}, {6, 7}}},
        LineCase{"RegexCaselessLatin1", "\xC0\xE0", "\xE0+", "r", {{0, 2}}},
        LineCase{"RegexAnchorsAreLineBounds", "ab ab", "^ab|ab$", "r", {{0, 2}, {3, 5}}},
        LineCase{"RegexEmptyMatchesStepOn", "ab", "x*", "r", {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"RegexWholeWord", "set sets reset set", "s\\w*", "rw", {{0, 3}, {4, 8}, {15, 18}}},
        LineCase{"ZeroBytesAreOrdinary", std::string("a\0b a\0b", 7), std::string("\0b", 2), "", {{1, 3}, {5, 7}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SearchPatternErrors, InvalidRegexReportsMessageAndOffset)
{
    // The offset is 4, the full length of "ab(c", because the unclosed group is only found at the
    // end of the text; the message is checked by substring, so wording around it may vary.
    const auto result = SearchPattern::compile("ab(c", flags("r"));
    // get_if yields null when compile succeeded, and the ASSERT stops before error is read.
    const auto *error = std::get_if<PatternError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find("missing closing parenthesis"), std::string::npos) << error->message;
    EXPECT_EQ(error->offset, 4u);
}

TEST(SearchPatternErrors, EmptyTextIsNoPattern)
{
    // Empty text with default options is refused rather than compiled into a pattern that matches
    // everywhere.
    EXPECT_TRUE(std::holds_alternative<PatternError>(SearchPattern::compile("", {})));
}

TEST(SearchPatternLimits, CatastrophicBacktrackingStopsWithLimitHit)
{
    // The nested repeat can split a run of 'a's in exponentially many ways, and the final 'b'
    // makes every split fail.
    const auto pattern = mustCompile("(a+)+$", flags("r"));
    ASSERT_TRUE(pattern);
    LineMatch m;
    // With 60 'a's findInLine must give up with LimitHit instead of returning None after the full
    // search or running on.
    EXPECT_EQ(pattern->findInLine(std::string(60, 'a') + "b", 0, m), MatchStatus::LimitHit);
}

TEST(SearchPatternLast, LastMatchBeforeAColumnSteppingLikeForward)
{
    // The forward matches of "aa" in "aaaaa" are 0..2 and 2..4; findLastInLine picks among those,
    // not among overlapping ones.
    const auto pattern = mustCompile("aa", {});
    LineMatch m;
    ASSERT_EQ(pattern->findLastInLine("aaaaa", 5, m), MatchStatus::Found);
    EXPECT_EQ(m.span.begin, 2u); // the forward matches are 0 and 2, never 3
    // With 2 only the match at 0 begins before the column; with 0 none does.
    ASSERT_EQ(pattern->findLastInLine("aaaaa", 2, m), MatchStatus::Found);
    EXPECT_EQ(m.span.begin, 0u);
    EXPECT_EQ(pattern->findLastInLine("aaaaa", 0, m), MatchStatus::None);
}

// One replacement row; every row applies to the first match in the same fixed line.
struct ReplacementCase {
    const char *name;
    std::string pattern;
    const char *options;
    std::string replacement;
    std::string expected; // for the first match in "call Foo(bar, 12)"
};

class Replacements : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(Replacements, ExpandGroupsOnlyForRegularExpressions)
{
    const ReplacementCase &c = GetParam();
    const auto pattern = mustCompile(c.pattern, flags(c.options));
    const std::string line = "call Foo(bar, 12)";
    LineMatch m;
    // Asserting Found guarantees m was filled for this line before replacementFor reads it.
    ASSERT_EQ(pattern->findInLine(line, 0, m), MatchStatus::Found);
    EXPECT_EQ(pattern->replacementFor(line, m, c.replacement), c.expected);
}

// GroupsSwap first matches "Foo(bar" ("call" is followed by a space), so $1 is Foo, $2 is bar and
// "$2($1" gives "bar(Foo"; "$$" yields one dollar and a lone "$" stays; without 'r' the
// replacement is inserted as written.
INSTANTIATE_TEST_SUITE_P(
    Table, Replacements,
    ::testing::Values(ReplacementCase{"GroupsSwap", "(\\w+)\\((\\w+)", "r", "$2($1", "bar(Foo"},
                      ReplacementCase{"WholeMatch", "\\d+", "r", "<$0>", "<12>"},
                      ReplacementCase{"UnsetGroupIsEmpty", "(x)?(\\d+)", "r", "[$1|$2]", "[|12]"},
                      ReplacementCase{"DollarDollarIsDollar", "\\d+", "r", "$$1 $", "$1 $"},
                      ReplacementCase{"PlainTakesDollarsLiterally", "12", "", "$0$1", "$0$1"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
