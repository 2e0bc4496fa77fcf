// The editor text replacement: where the text goes, how it is split into lines, trimming, the caret, one undo step.
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::linesOf;
using test::load;
using Lines = std::vector<std::string>;

// Columns count from 1, so a caret of {1, 1} stands before the first character; the selection,
// when present, is set after the caret and is removed by the replacement before the text is
// written.
struct ReplacementCase {
    const char *name;
    std::string initial;     // file bytes
    TextPos caret;
    std::optional<std::pair<TextPos, TextPos>> selection;
    std::string text;
    Lines expected;
    TextPos caretAfter;
};

class Replacement : public testing::TestWithParam<ReplacementCase> {};

// The single undo after the replacement must bring back every line, clear the modified flag and
// leave nothing to undo, which shows that removing the selection, writing the lines and trimming
// them form exactly one undo step.
TEST_P(Replacement, WritesTheLinesAndLeavesTheCaretAfterTheText)
{
    const auto &c = GetParam();
    EditorModel model;
    load(model, c.initial);
    model.setCaret(c.caret);
    if (c.selection) model.setSelection(c.selection->first, c.selection->second);
    // Taken after the selection is set, so the undo has to restore the selected text as well.
    const Lines before = linesOf(model);

    model.replaceSelection(c.text);
    EXPECT_EQ(linesOf(model), c.expected);
    EXPECT_EQ(model.caret(), c.caretAfter);
    EXPECT_FALSE(model.hasSelection());
    EXPECT_TRUE(model.modified());

    model.undo();
    EXPECT_EQ(linesOf(model), before);
    EXPECT_FALSE(model.modified());
    EXPECT_FALSE(model.canUndo());
}

const std::string kFunction = "function templet takes nothing returns nothing\n\r\n\rendfunction";
const std::string kLoop = "loop\n       exitwhen()\nendloop";
// The middle line is seven spaces, which trimming reduces to the empty line the cases expect.
const std::string kIf = "if () then\n       \nendif";

// Builds n branches joined by "\n\r", which is two breaks and therefore leaves an empty line
// between them; n = 1 gives only "if" and "endif" because the loop runs n - 2 = -1 times and there
// is no else, while n = 4 adds two elseifs and one else, giving 9 lines.
std::string manyIfs(int n)
{
    std::string text = "if () then\n\r";
    for (int i = 0; i < n - 2; ++i) text += "elseif () then\n\r";
    if (n > 1) text += "else\n\r";
    return text + "endif";
}

INSTANTIATE_TEST_SUITE_P(
    Templates, Replacement,
    testing::Values(
        ReplacementCase{"IfOnEmptyLine", "\n", {1, 1}, {}, kIf, {"if () then", "", "endif"}, {3, 6}},
        ReplacementCase{"IfInEmptyDocument", "", {1, 1}, {}, kIf, {"if () then", "", "endif"}, {3, 6}},
        ReplacementCase{"FunctionBreaksLfCrLfCr", "", {1, 1}, {}, kFunction,
                        {"function templet takes nothing returns nothing", "", "", "endfunction"}, {4, 12}},
        ReplacementCase{"LoopKeepsLeadingBlanks", "ab\n", {1, 2}, {}, kLoop,
                        {"aloop", "       exitwhen()", "endloopb"}, {3, 8}},
        ReplacementCase{"IndentedLineOnlyFirstLineIndented", "    x\n", {1, 5}, {}, kIf,
                        {"    if () then", "", "endifx"}, {3, 6}},
        ReplacementCase{"SelectionFollowedByTemplate", "foo\n", {1, 4}, {{{1, 1}, {1, 4}}}, "foo" + kIf,
                        {"fooif () then", "", "endif"}, {3, 6}},
        ReplacementCase{"ManyIfsOne", "", {1, 1}, {}, manyIfs(1), {"if () then", "", "endif"}, {3, 6}},
        ReplacementCase{"ManyIfsTwo", "", {1, 1}, {}, manyIfs(2), {"if () then", "", "else", "", "endif"}, {5, 6}},
        ReplacementCase{"ManyIfsThree", "", {1, 1}, {}, manyIfs(3),
                        {"if () then", "", "elseif () then", "", "else", "", "endif"}, {7, 6}},
        ReplacementCase{"ManyIfsFour", "", {1, 1}, {}, manyIfs(4),
                        {"if () then", "", "elseif () then", "", "elseif () then", "", "else", "", "endif"}, {9, 6}}),
    [](const auto &info) { return std::string(info.param.name); });

// In PadsBeyondTheEnd, "ab" is padded with two spaces so the text starts at column 5, and 4 + 8
// characters put the caret at 13; in TrailingBlanksOfTextLeaveCaretBeyondEnd, "abx  " is trimmed
// to "abx" but the caret stays at 3 + 3 = 6.
INSTANTIATE_TEST_SUITE_P(
    Rules, Replacement,
    testing::Values(
        ReplacementCase{"CallAtCaret", "x\n", {1, 2}, {}, "call CreateUnit()", {"xcall CreateUnit()"}, {1, 19}},
        ReplacementCase{"PadsBeyondTheEnd", "ab\n", {1, 5}, {}, "call F()", {"ab  call F()"}, {1, 13}},
        ReplacementCase{"SelectionRemovedFirst", "one two three\n", {1, 1}, {{{1, 5}, {1, 8}}}, "2",
                        {"one 2 three"}, {1, 6}},
        ReplacementCase{"SelectionAcrossLinesJoins", "abc\ndef\nghi\n", {1, 1}, {{{1, 2}, {3, 2}}}, "-",
                        {"a-hi"}, {1, 3}},
        ReplacementCase{"CrLfIsOneBreak", "", {1, 1}, {}, "a\r\nb", {"a", "b"}, {2, 2}},
        ReplacementCase{"CrAloneIsOneBreak", "", {1, 1}, {}, "a\rb", {"a", "b"}, {2, 2}},
        ReplacementCase{"LfCrIsTwoBreaks", "", {1, 1}, {}, "a\n\rb", {"a", "", "b"}, {3, 2}},
        ReplacementCase{"EveryWrittenLineTrimmed", "x  \n", {1, 1}, {}, "a \t\nb  \n", {"a", "b", "x"}, {3, 1}},
        ReplacementCase{"SelectionPutBackLineByLine", "set u = \nnext  \n", {1, 1}, {{{1, 1}, {2, 7}}},
                        "set u = \r\nnext  call CreateUnit()", {"set u =", "next  call CreateUnit()"}, {2, 24}},
        ReplacementCase{"TrailingBlanksOfTextLeaveCaretBeyondEnd", "ab\n", {1, 3}, {}, "x  ", {"abx"}, {1, 6}}),
    [](const auto &info) { return std::string(info.param.name); });

// With no selection and empty text at column 9, beyond the end of "ab", no padding is written and
// no undo step is recorded, so the document stays unmodified.
TEST(ReplacementText, EmptyTextWithoutSelectionChangesNothing)
{
    EditorModel model;
    load(model, "ab\n");
    model.setCaret({1, 9});
    model.replaceSelection("");
    EXPECT_FALSE(model.canUndo());
    EXPECT_FALSE(model.modified());
}

} // namespace
} // namespace qm
