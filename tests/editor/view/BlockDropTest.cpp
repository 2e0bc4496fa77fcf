// Planning a dragged selection's move or copy as one replacement.
#include "editor/view/BlockDrop.h"

#include "editor/model/EditorModel.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

std::string textOf(const EditorModel &model)
{
    std::string text;
    for (int line = 1; line <= model.lineCount(); ++line) {
        if (line > 1) text += '\n';
        text += model.line(line);
    }
    return text;
}

// Applies a plan the way the editor widget does.
void apply(EditorModel &model, const BlockDropEdit &edit)
{
    model.setSelection(edit.replaceFrom, edit.replaceTo);
    // An empty replace range is a pure insertion; the caret is set to that point too before
    // replaceSelection inserts.
    if (edit.replaceFrom == edit.replaceTo) model.setCaret(edit.replaceFrom);
    model.replaceSelection(edit.text);
    // The plan's own bounds select the dropped block, which the test then reads back through
    // selectedText.
    model.setSelection(edit.selectFrom, edit.selectTo);
}

// Positions are {line, column} from 1: in "abcXYdef" the block {1, 4}..{1, 6} is "XY".
struct DropCase {
    const char *name;
    const char *text;
    TextPos begin;
    TextPos end;
    TextPos drop;
    bool copy;
    const char *result;
    const char *selected; // the dropped block, selected afterwards (lines joined with CR LF)
};

class BlockDrops : public ::testing::TestWithParam<DropCase> {};

TEST_P(BlockDrops, LeaveTheTextAndTheSelectionAsExpected)
{
    const DropCase c = GetParam();
    EditorModel model;
    model.loadFromBytes(c.text);
    // planBlockDrop gives an empty optional when there is nothing to do; every table row must
    // yield a plan.
    const auto edit = planBlockDrop(model, c.begin, c.end, c.drop, c.copy);
    ASSERT_TRUE(edit);
    apply(model, *edit);
    EXPECT_EQ(textOf(model), c.result);
    EXPECT_EQ(model.selectedText(), c.selected);
}

// ForwardOnOneLine drops at column 8 of the text before the move, just before "f", giving
// "abcdeXYf"; BeyondTheEndOfALineIsPadded drops at column 6 of "ab", so three spaces are added
// before "XY".
INSTANTIATE_TEST_SUITE_P(
    Moves, BlockDrops,
    ::testing::Values(
        DropCase{"ForwardOnOneLine", "abcXYdef", {1, 4}, {1, 6}, {1, 8}, false, "abcdeXYf", "XY"},
        DropCase{"BackwardOnOneLine", "abcXYdef", {1, 4}, {1, 6}, {1, 2}, false, "aXYbcdef", "XY"},
        DropCase{"ForwardAcrossLines", "one\ntwo XY\nthree", {2, 4}, {2, 7}, {3, 1}, false, "one\ntwo\n XYthree", " XY"},
        DropCase{"BackwardAcrossLines", "one\ntwo\nthree XY", {3, 7}, {3, 9}, {1, 1}, false, "XYone\ntwo\nthree", "XY"},
        DropCase{"AMultiLineBlock", "ab\ncd\nef", {1, 2}, {2, 2}, {3, 2}, false, "ad\neb\ncf", "b\r\nc"},
        DropCase{"BeyondTheEndOfALineIsPadded", "ab\nXY", {2, 1}, {2, 3}, {1, 6}, false, "ab   XY\n", "XY"},
        DropCase{"CopyLeavesTheSource", "abcXYdef", {1, 4}, {1, 6}, {1, 1}, true, "XYabcXYdef", "XY"},
        DropCase{"CopyBeyondTheEndIsPadded", "ab", {1, 1}, {1, 3}, {1, 5}, true, "ab  ab", "ab"}),
    [](const ::testing::TestParamInfo<DropCase> &info) { return std::string(info.param.name); });

TEST(BlockDrop, DroppingAMoveInsideItsOwnBlockChangesNothing)
{
    EditorModel model;
    model.loadFromBytes("abcdef");
    // A move dropped at either end of its block or inside it (columns 2 to 5) yields no plan.
    EXPECT_FALSE(planBlockDrop(model, {1, 2}, {1, 5}, {1, 3}, false));
    EXPECT_FALSE(planBlockDrop(model, {1, 2}, {1, 5}, {1, 2}, false));
    EXPECT_FALSE(planBlockDrop(model, {1, 2}, {1, 5}, {1, 5}, false));
}

TEST(BlockDrop, AMoveIsOneUndoStep)
{
    EditorModel model;
    model.loadFromBytes("one\ntwo XY\nthree");
    // apply issues one replaceSelection, so the removal at the source and the insertion at the
    // drop point must both lie in the one replace range.
    apply(model, *planBlockDrop(model, {2, 5}, {2, 7}, {1, 1}, false));
    ASSERT_EQ(textOf(model), "XYone\ntwo\nthree");
    model.undo();
    EXPECT_EQ(textOf(model), "one\ntwo XY\nthree");
    // Nothing is left to undo after the single undo, so the move was exactly one step.
    EXPECT_FALSE(model.canUndo());
}

TEST(BlockDrop, PositionAfterTextCountsLinesAndTheLastLinesLength)
{
    // Without a line break the length is added to the column: 4 + 2 = 6.
    EXPECT_EQ(positionAfterText({3, 4}, "ab"), (TextPos{3, 6}));
    // After a line break the column is 1 plus the length after the last break: "cde" gives 4, and
    // a trailing break gives column 1.
    EXPECT_EQ(positionAfterText({3, 4}, "ab\ncde"), (TextPos{4, 4}));
    EXPECT_EQ(positionAfterText({3, 4}, "ab\n"), (TextPos{4, 1}));
}

} // namespace
} // namespace qm
