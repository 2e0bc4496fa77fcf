// Report interpretation: the worked example, the rewriting table, blank and status lines, short reports and the kept selection.
#include "check/ReportInterpreter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace qm {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The first two report lines are headers; the short-report test shows their contents are never
// interpreted.
const std::string kHeader1 = "Checking script";
const std::string kHeader2;

// Puts the two header lines in front, so the body starts at the third report line, where
// interpretation begins.
std::vector<std::string> withHeaders(std::vector<std::string> body)
{
    body.insert(body.begin(), {kHeader1, kHeader2});
    return body;
}

TEST(InterpretReport, WorkedExample)
{
    const InterpretedReport report = interpretReport(withHeaders(
        {"input.j:4: syntax error", "input.j:12:7: undeclared name x", "", "Parse failed: 2 errors"}));

    // Each "input.j:" prefix becomes "Line "; the blank line and the "Parse failed" status line
    // stay in reportLines as empty entries but are not listed, and the summary counts the two
    // listed lines.
    EXPECT_TRUE(report.errorFlag);
    EXPECT_THAT(report.reportLines, ElementsAre("Line 4: syntax error", "Line 12:7: undeclared name x", "", ""));
    EXPECT_THAT(report.errorLineNumbers, ElementsAre(4, 12));
    EXPECT_THAT(report.items, ElementsAre("Line 4: syntax error", "Line 12:7: undeclared name x",
                                          "Syntax Check completed - 2 errors"));
}

TEST(InterpretReport, SuccessfulParseLeavesOnlyTheSummary)
{
    const InterpretedReport report = interpretReport(withHeaders({"Parse successful: 120 lines"}));
    EXPECT_FALSE(report.errorFlag);
    EXPECT_THAT(report.errorLineNumbers, IsEmpty());
    EXPECT_THAT(report.items, ElementsAre("Syntax Check completed"));
}

// Reports that end at or before the headers: nothing after them, whatever the header lines say.
TEST(InterpretReport, ReportsOfAtMostTwoLinesHoldNoErrors)
{
    // With at most two lines everything is header, even text that would otherwise be an error
    // line.
    for (const auto &lines : {std::vector<std::string>{"input.j:3: x", "input.j:4: y"},
                              std::vector<std::string>{"input.j:3: x"}, std::vector<std::string>{}}) {
        const InterpretedReport report = interpretReport(lines);
        EXPECT_FALSE(report.errorFlag) << lines.size() << " lines";
        EXPECT_THAT(report.reportLines, IsEmpty());
        EXPECT_THAT(report.errorLineNumbers, IsEmpty());
        EXPECT_THAT(report.items, ElementsAre("Syntax Check completed"));
    }
}

// One body line and what it must produce: its listed text, its ErrorLines entry, and whether it
// sets the error flag.
struct LineCase {
    const char *reportLine;
    const char *item;                     // nullptr: the line is not listed
    std::optional<std::int32_t> errorLine; // no value: no ErrorLines entry
    bool flag;
};

void PrintTo(const LineCase &c, std::ostream *out) { *out << '"' << c.reportLine << '"'; }

class ReportLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReportLineTest, RewritesNumbersAndFlags)
{
    const LineCase &c = GetParam();
    const InterpretedReport report = interpretReport(withHeaders({c.reportLine}));

    std::vector<std::string> expectedItems;
    if (c.item) expectedItems.push_back(c.item);
    // When the flag is set, the summary counts the items listed before it, here one.
    expectedItems.push_back(c.flag ? "Syntax Check completed - " + std::to_string(expectedItems.size()) + " errors"
                                   : "Syntax Check completed");
    EXPECT_EQ(report.items, expectedItems);
    EXPECT_EQ(report.errorFlag, c.flag);
    if (c.errorLine) {
        EXPECT_THAT(report.errorLineNumbers, ElementsAre(*c.errorLine));
    } else {
        EXPECT_THAT(report.errorLineNumbers, IsEmpty());
    }
}

// Worked: the number text after the prefix runs to the first colon; if it is empty, non-numeric or
// has a trailing blank it gives 1, a leading blank is skipped, and 0012 gives 12; a checker line
// already in "Line" form is coloured but sets no flag, and the "input.j:" match is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ReportLineTest,
    ::testing::Values(LineCase{"input.j:", "Line ", 1, true}, LineCase{"input.j:0012: x", "Line 0012: x", 12, true},
                      LineCase{"input.j:abc: x", "Line abc: x", 1, true}, LineCase{"input.j: 7: x", "Line  7: x", 7, true},
                      LineCase{"input.j:7 : x", "Line 7 : x", 1, true}, LineCase{"Line 9: x", "Line 9: x", 9, false},
                      LineCase{"Input.j:3: x", "Input.j:3: x", std::nullopt, false}));

// Only whole prefixes vanish, so "Parse", "parse failed" and "input.j" alone stay listed; $1F is
// read as hexadecimal 31, a number too large for int32 falls back to 1, -3 is kept as given, and a
// leading blank stops the rewrite.
INSTANTIATE_TEST_SUITE_P(
    MoreForms, ReportLineTest,
    ::testing::Values(
        // Status lines of the checker vanish; their prefixes must match exactly and in full.
        LineCase{"input.j failed to open", nullptr, std::nullopt, false},
        LineCase{"Parse failed", nullptr, std::nullopt, false}, LineCase{"Parse s", nullptr, std::nullopt, false},
        LineCase{"Parse", "Parse", std::nullopt, false}, LineCase{"parse failed", "parse failed", std::nullopt, false},
        LineCase{"input.j", "input.j", std::nullopt, false},
        // A rewritten line is no longer a status line.
        LineCase{"input.j:Parse s", "Line Parse s", 1, true},
        // The number text ends at the first colon; without one it is empty.
        LineCase{"input.j:-3: x", "Line -3: x", -3, true}, LineCase{"input.j:$1F: x", "Line $1F: x", 31, true},
        LineCase{"input.j:99999999999: x", "Line 99999999999: x", 1, true},
        LineCase{"Line 12 no colon", "Line 12 no colon", 1, false},
        // Leading and trailing blanks stay in the listed text.
        LineCase{"  source excerpt  ", "  source excerpt  ", std::nullopt, false},
        LineCase{" input.j:3: x", " input.j:3: x", std::nullopt, false},
        // Blank means codes 0 to 32 only; a byte above 127 is text.
        LineCase{" \t\x01\x1f ", nullptr, std::nullopt, false}, LineCase{"\xA0", "\xA0", std::nullopt, false}));

// Once a rewritten line sets the flag, every listed line is counted, the excerpt too, and a
// repeated error line is counted and kept twice: 3 errors, ErrorLines 3 and 3.
TEST(InterpretReport, CountsEveryListedLineButNoBlankOrStatusLine)
{
    const InterpretedReport report = interpretReport(withHeaders(
        {"input.j:3: a", "", "   ", "input.j found", "Parse failed", "Parse succeeded", "  excerpt  ", "input.j:3: a"}));
    EXPECT_THAT(report.items,
                ElementsAre("Line 3: a", "  excerpt  ", "Line 3: a", "Syntax Check completed - 3 errors"));
    EXPECT_THAT(report.errorLineNumbers, ElementsAre(3, 3));
}

TEST(InterpretReport, SummaryWordingIsTheSameForOneError)
{
    // One error still reads "1 errors".
    EXPECT_THAT(interpretReport(withHeaders({"input.j:1: a"})).items,
                ElementsAre("Line 1: a", "Syntax Check completed - 1 errors"));
}

TEST(InterpretReport, CheckerLinesInErrorLineFormAreColouredWithoutCount)
{
    // The line is coloured from its number, but without the flag the summary carries no count.
    const InterpretedReport report = interpretReport(withHeaders({"Line 5: from the checker"}));
    EXPECT_THAT(report.errorLineNumbers, ElementsAre(5));
    EXPECT_THAT(report.items, ElementsAre("Line 5: from the checker", "Syntax Check completed"));
}

// The remembered index, the item count after the replace, and the index expected to be selected.
struct SelectionCase {
    int remembered;
    std::size_t newCount;
    int expected;
};

TEST(InterpretReport, ListsAtMostTheFirstHundredThousandLinesAndCountsTheRest)
{
    std::vector<std::string> lines = {"h1", "h2"};
    // With 100005 error lines the list holds the first 100000, a note for the 5 left over, then
    // the summary; the count and ErrorLines still cover all 100005.
    for (std::size_t i = 1; i <= kListedLineLimit + 5; ++i) lines.push_back("input.j:" + std::to_string(i) + ": x");
    lines.push_back("");
    lines.push_back("Parse failed: many errors");
    const InterpretedReport report = interpretReport(lines);
    ASSERT_EQ(report.items.size(), kListedLineLimit + 2);
    EXPECT_EQ(report.items[kListedLineLimit - 1], "Line 100000: x");
    EXPECT_EQ(report.items[kListedLineLimit], "... 5 more lines not listed");
    EXPECT_EQ(report.items.back(), "Syntax Check completed - 100005 errors");
    ASSERT_EQ(report.errorLineNumbers.size(), kListedLineLimit + 5) << "every number read is kept";
    EXPECT_EQ(report.errorLineNumbers.back(), 100005);

    // Cutting back to exactly the limit also drops the blank and status lines at the end.
    lines.resize(2 + kListedLineLimit);
    const InterpretedReport exactly = interpretReport(lines);
    ASSERT_EQ(exactly.items.size(), kListedLineLimit + 1) << "no note when nothing is left out";
}

TEST(SelectionAfterReplace, KeepsThePositionWhileItExists)
{
    // The index is kept only while it still names an item: 2 of 3 stays, while 3 of 3, 4 of 3 and
    // 0 of 0 become -1, and -1 stays -1.
    for (const SelectionCase c : {SelectionCase{4, 3, -1}, SelectionCase{0, 5, 0}, SelectionCase{-1, 5, -1},
                                  SelectionCase{2, 3, 2}, SelectionCase{3, 3, -1}, SelectionCase{0, 0, -1}})
        EXPECT_EQ(selectionAfterReplace(c.remembered, c.newCount), c.expected)
            << "remembered " << c.remembered << ", " << c.newCount << " items";
}

} // namespace
} // namespace qm
