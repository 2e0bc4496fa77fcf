// The display columns a selection covers on each line, in all three selection modes.
#include "editor/view/SelectionSpan.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// An end value meaning the span reaches the view's right edge, as in line mode, rather than a text
// column.
constexpr int kEdge = SelectionSpan::kToRightEdge;

// One line of a selection with the span expected on it, in zero-based display columns, end
// exclusive; an end not after begin means an empty span is expected.
struct SpanCase {
    const char *name;
    SelectionShape selection;
    int line;
    const char *text;
    int begin;
    int end;
};

class SelectionSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SelectionSpans, CoverTheExpectedColumns)
{
    const SpanCase c = GetParam();
    const SelectionSpan span = selectionSpanOnLine(c.selection, c.line, c.text);
    // For expected-empty cases only empty() is checked, so the begin and end of an empty span are
    // never compared.
    if (c.end <= c.begin) {
        EXPECT_TRUE(span.empty()) << span.begin << ".." << span.end;
        return;
    }
    EXPECT_EQ(span.begin, c.begin);
    EXPECT_EQ(span.end, c.end);
}

const SelectionShape kNormal{{2, 3}, {4, 2}, TSynSelectionMode::smNormal};

// A tab takes the text to display column 8, so selecting column 2 to 3 of "\tab" covers display
// columns 8 to 9; a selection ending past the text stops at the text's length.
INSTANTIATE_TEST_SUITE_P(
    Modes, SelectionSpans,
    ::testing::Values(
        SpanCase{"LineAboveIsUntouched", kNormal, 1, "abcdef", 0, 0},
        SpanCase{"FirstLineRunsFromTheStartToTheBreakCell", kNormal, 2, "abcdef", 2, 7},
        SpanCase{"MiddleLineIsWholeWithItsBreak", kNormal, 3, "xy", 0, 3},
        SpanCase{"EmptyMiddleLineShowsTheBreak", kNormal, 3, "", 0, 1},
        SpanCase{"LastLineEndsAtTheCaret", kNormal, 4, "abcdef", 0, 1},
        SpanCase{"LineBelowIsUntouched", kNormal, 5, "abcdef", 0, 0},
        SpanCase{"OneLineSelection", {{1, 2}, {1, 4}, TSynSelectionMode::smNormal}, 1, "abcdef", 1, 3},
        SpanCase{"EndBeyondTheTextStopsAtTheText", {{1, 2}, {1, 40}, TSynSelectionMode::smNormal}, 1, "abc", 1, 3},
        SpanCase{"TabsShiftTheSpan", {{1, 2}, {1, 3}, TSynSelectionMode::smNormal}, 1, "\tab", 8, 9},
        SpanCase{"LineModeRunsToTheEdge", {{2, 3}, {3, 1}, TSynSelectionMode::smLine}, 3, "x", 0, kEdge},
        SpanCase{"ColumnModeIsARectangle", {{1, 3}, {3, 6}, TSynSelectionMode::smColumn, 3, 6}, 2, "a", 2, 5},
        SpanCase{"EmptySelection", {{2, 2}, {2, 2}, TSynSelectionMode::smNormal}, 2, "abc", 0, 0}),
    [](const ::testing::TestParamInfo<SpanCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
