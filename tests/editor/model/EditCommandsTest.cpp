// Text-changing commands: deletions, line breaks with auto-indent, block indent, bookmarks, brackets, selection modes.
#include "ModelTestSupport.h"
#include "TestHighlighter.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::linesOf;
using test::load;
using test::typeText;
using C = TSynEditorCommand;
using Lines = std::vector<std::string>;

// The name becomes the suffix of the test name. The text is loaded, the caret is placed, the
// command runs, and the lines and caret are checked against the expected values.
struct CommandCase {
    const char *name;
    std::string text;
    TextPos caret;
    C command;
    Lines expected;
    TextPos caretAfter;
};

class TextCommand : public testing::TestWithParam<CommandCase> {};

// The identifier set counts every printable or high byte as part of a word. When the text changes,
// a single undo must restore both the text and the caret and leave nothing more to undo; when it
// does not change, the command must record no undo step.
TEST_P(TextCommand, ChangesTheTextAndUndoesInOneStep)
{
    const auto &c = GetParam();
    test::BraceHighlighter highlighter;
    highlighter.setIdentifierCharacters(test::BraceHighlighter::printableAndHigh());
    EditorModel model;
    model.setHighlighter(&highlighter);
    load(model, c.text);
    const Lines before = linesOf(model);
    model.setCaret(c.caret);
    model.execute(c.command);
    EXPECT_EQ(linesOf(model), c.expected);
    EXPECT_EQ(model.caret(), c.caretAfter);
    if (before != c.expected) {
        model.undo();
        EXPECT_EQ(linesOf(model), before);
        EXPECT_EQ(model.caret(), c.caret);
        EXPECT_FALSE(model.canUndo());
    } else {
        EXPECT_FALSE(model.canUndo());
    }
}

// A caret beyond the line end is handled in three ways. Delete pads "ab" with spaces up to column
// 5 and then joins the next line. Backspace only steps back one column. Delete-last-word from a
// line's indent removes the indent and joins with the line above. With this identifier set
// "Foo(x)" is a single word.
INSTANTIATE_TEST_SUITE_P(
    Deletions, TextCommand,
    testing::Values(
        CommandCase{"DeleteCharInLine", "abc\n", {1, 2}, C::ecDeleteChar, {"ac"}, {1, 2}},
        CommandCase{"DeleteCharAtEndJoins", "ab\ncd\n", {1, 3}, C::ecDeleteChar, {"abcd"}, {1, 3}},
        CommandCase{"DeleteCharBeyondEndPadsAndJoins", "ab\ncd\n", {1, 5}, C::ecDeleteChar, {"ab  cd"}, {1, 5}},
        CommandCase{"DeleteCharAtDocumentEnd", "ab\n", {1, 3}, C::ecDeleteChar, {"ab"}, {1, 3}},
        CommandCase{"BackspaceInLine", "abc\n", {1, 3}, C::ecDeleteLastChar, {"ac"}, {1, 2}},
        CommandCase{"BackspaceAtStartJoins", "ab\ncd\n", {2, 1}, C::ecDeleteLastChar, {"abcd"}, {1, 3}},
        CommandCase{"BackspaceBeyondEndOnlyMoves", "ab\n", {1, 6}, C::ecDeleteLastChar, {"ab"}, {1, 5}},
        CommandCase{"BackspaceAtDocumentStart", "ab\n", {1, 1}, C::ecDeleteLastChar, {"ab"}, {1, 1}},
        CommandCase{"BackspaceLeavesTrimmedLine", "a b\n", {1, 3}, C::ecDeleteLastChar, {"ab"}, {1, 2}},
        CommandCase{"DeleteLastWord", "call Foo(x)\n", {1, 12}, C::ecDeleteLastWord, {"call"}, {1, 6}},
        CommandCase{"DeleteLastWordMidWord", "call Foo(x)\n", {1, 8}, C::ecDeleteLastWord, {"call o(x)"}, {1, 6}},
        CommandCase{"DeleteLastWordAtLineStartJoins", "ab\n  cd\n", {2, 3}, C::ecDeleteLastWord, {"abcd"}, {1, 3}},
        CommandCase{"DeleteWordToNextWord", "set x = 1\n", {1, 1}, C::ecDeleteWord, {"x = 1"}, {1, 1}},
        CommandCase{"DeleteWordToLineEnd", "set x\n", {1, 5}, C::ecDeleteWord, {"set"}, {1, 5}},
        CommandCase{"DeleteWordAtEndJoins", "ab\ncd\n", {1, 3}, C::ecDeleteWord, {"abcd"}, {1, 3}},
        CommandCase{"DeleteLine", "a\nb\nc\n", {2, 2}, C::ecDeleteLine, {"a", "c"}, {2, 1}},
        CommandCase{"DeleteLastLine", "a\nb\n", {2, 1}, C::ecDeleteLine, {"a"}, {1, 1}},
        CommandCase{"DeleteOnlyLine", "a\n", {1, 1}, C::ecDeleteLine, {}, {1, 1}},
        CommandCase{"DeleteEOL", "abcdef\n", {1, 3}, C::ecDeleteEOL, {"ab"}, {1, 3}},
        CommandCase{"DeleteEOLBeyondEnd", "ab\n", {1, 5}, C::ecDeleteEOL, {"ab"}, {1, 5}}),
    [](const auto &info) { return std::string(info.param.name); });

// A line break copies the leading blanks into the new line and places the caret after them. A part
// left holding only blanks is stored empty, as the first line of LineBreakInsideIndent shows.
// InsertLine splits without indenting and leaves the caret where it was.
INSTANTIATE_TEST_SUITE_P(
    Breaks, TextCommand,
    testing::Values(
        CommandCase{"LineBreakSplits", "abcd\n", {1, 3}, C::ecLineBreak, {"ab", "cd"}, {2, 1}},
        CommandCase{"LineBreakAutoIndents", "    if x then\n", {1, 14}, C::ecLineBreak, {"    if x then", ""}, {2, 5}},
        CommandCase{"LineBreakIndentsTheRest", "  ab cd\n", {1, 6}, C::ecLineBreak, {"  ab", "  cd"}, {2, 3}},
        CommandCase{"LineBreakInsideIndent", "    x\n", {1, 3}, C::ecLineBreak, {"", "    x"}, {2, 3}},
        CommandCase{"LineBreakBeyondEnd", "\tab\n", {1, 9}, C::ecLineBreak, {"\tab", ""}, {2, 2}},
        CommandCase{"LineBreakInEmptyDocument", "", {1, 1}, C::ecLineBreak, {"", ""}, {2, 1}},
        CommandCase{"InsertLineKeepsCaret", "  abcd\n", {1, 5}, C::ecInsertLine, {"  ab", "cd"}, {1, 5}}),
    [](const auto &info) { return std::string(info.param.name); });

// The selected "bcd" is replaced by the break, and one undo reverts both the deletion and the
// break.
TEST(EditCommands, LineBreakReplacesTheSelection)
{
    EditorModel model;
    load(model, "abcdef\n");
    model.setSelection({1, 2}, {1, 5});
    model.execute(C::ecLineBreak);
    EXPECT_EQ(linesOf(model), (Lines{"a", "ef"}));
    model.undo();
    EXPECT_EQ(linesOf(model), Lines{"abcdef"});
}

TEST(EditCommands, BlockIndentAndUnindentShiftTheSelectedLinesByTwo)
{
    EditorModel model;
    load(model, "a\n\n   b\nc\n");
    model.setSelection({1, 1}, {4, 1}); // ends at the start of line 4: line 4 stays
    model.execute(C::ecBlockIndent);
    EXPECT_EQ(linesOf(model), (Lines{"  a", "", "     b", "c"}));
    model.execute(C::ecBlockUnindent);
    model.execute(C::ecBlockUnindent);
    EXPECT_EQ(linesOf(model), (Lines{"a", "", " b", "c"}));
    model.undo();
    model.undo();
    model.undo();
    EXPECT_EQ(linesOf(model), (Lines{"a", "", "   b", "c"}));
}

// The caret moves with the text it stands on: column 3 becomes 5, then 3 again.
TEST(EditCommands, BlockIndentWithoutSelectionShiftsTheCaretLineAndCaret)
{
    EditorModel model;
    load(model, "x = 1\n");
    model.setCaret({1, 3});
    model.execute(C::ecBlockIndent);
    EXPECT_EQ(linesOf(model), Lines{"  x = 1"});
    EXPECT_EQ(model.caret(), (TextPos{1, 5}));
    model.execute(C::ecBlockUnindent);
    EXPECT_EQ(model.caret(), (TextPos{1, 3}));
}

// Goto restores the exact column of the mark, here (2,3). Setting a mark again on its own line
// removes it even at another column; setting it on another line moves it there, and marker 5 stays
// where it was.
TEST(EditCommands, SetMarkerTogglesOnTheSameLineAndGotoMovesThere)
{
    EditorModel model;
    load(model, "a\nbbbb\nc\nd\n");
    model.setCaret({2, 3});
    model.execute(setMarkerCommand(4));
    ASSERT_TRUE(model.bookmark(4));
    model.setCaret({4, 1});
    model.execute(gotoMarkerCommand(4));
    EXPECT_EQ(model.caret(), (TextPos{2, 3}));
    model.setCaret({2, 1});
    model.execute(setMarkerCommand(4)); // same line: removed
    EXPECT_FALSE(model.bookmark(4));
    model.setCaret({3, 1});
    model.execute(setMarkerCommand(4));
    model.execute(setMarkerCommand(5));
    model.setCaret({4, 1});
    model.execute(setMarkerCommand(4)); // other line: moved
    EXPECT_EQ(model.bookmark(4)->line, 4);
    EXPECT_EQ(model.bookmark(5)->line, 3);
}

TEST(EditCommands, BookmarksFollowTheirLines)
{
    EditorModel model;
    load(model, "a\nb\nc\n");
    model.setBookmark(1, {3, 1});
    model.setBookmark(2, {2, 1});
    model.setCaret({1, 1});
    model.execute(C::ecLineBreak);
    EXPECT_EQ(model.bookmark(1)->line, 4);
    model.setCaret({3, 1});
    model.execute(C::ecDeleteLine); // line "b" goes, with its bookmark
    EXPECT_FALSE(model.bookmark(2));
    EXPECT_EQ(model.bookmark(1)->line, 3);
}

// The caret must stand on the bracket itself: the "(" at (1,2) matches the ")" at (2,6) across the
// nested pairs. The "f" at (1,1) is no bracket, and the unmatched ")" at (3,2) has no partner, so
// both leave the caret where it is.
TEST(EditCommands, MatchBracketJumpsAcrossLinesAndNesting)
{
    EditorModel model;
    load(model, "f(a, (b)[1],\n  {c})\nx)\n");
    const struct {
        TextPos from;
        TextPos to;
    } cases[] = {{{1, 2}, {2, 6}}, {{2, 6}, {1, 2}}, {{1, 6}, {1, 8}}, {{1, 9}, {1, 11}}, {{2, 3}, {2, 5}},
                 {{1, 1}, {1, 1}}, {{3, 2}, {3, 2}}};
    for (const auto &c : cases) {
        model.setCaret(c.from);
        model.execute(C::ecMatchBracket);
        EXPECT_EQ(model.caret(), c.to) << c.from.line << "," << c.from.column;
    }
}

// Lines are joined with CRLF and no break follows the last line; the caret ends at the end of the
// text, (2,3).
TEST(EditCommands, SelectAllSelectsTheWholeText)
{
    EditorModel model;
    load(model, "ab\ncd\n");
    model.execute(C::ecSelectAll);
    EXPECT_EQ(model.selectedText(), "ab\r\ncd");
    EXPECT_EQ(model.caret(), (TextPos{2, 3}));
}

TEST(EditCommands, SelectionModesShapeTheSelectedTextAndItsDeletion)
{
    EditorModel model;
    load(model, "abcdef\nab\nABCDEF\n");
    model.setSelection({1, 2}, {3, 4});
    model.execute(C::ecColumnSelect);
    EXPECT_EQ(model.selectedText(), "bc\r\nb\r\nBC");
    model.execute(C::ecDeleteChar);
    EXPECT_EQ(linesOf(model), (Lines{"adef", "a", "ADEF"}));
    model.undo();
    model.execute(C::ecLineSelect);
    EXPECT_EQ(model.selectedText(), "abcdef\r\nab\r\nABCDEF\r\n");
    model.setSelection({1, 3}, {2, 1});
    model.execute(C::ecDeleteLastChar);
    EXPECT_EQ(linesOf(model), Lines{"ABCDEF"});
    model.execute(C::ecNormalSelect);
    EXPECT_EQ(model.selectionMode(), TSynSelectionMode::smNormal);
}

// keyDown returns true when the key table maps the key to a command, and false for a key it leaves
// to completion. Ins switches insert mode, which starts out on.
TEST(EditCommands, KeysRunTheirCommandsThroughTheTable)
{
    EditorModel model;
    load(model, "one two\n");
    EXPECT_TRUE(model.keyDown(16423)); // Ctrl+Right
    EXPECT_EQ(model.caret(), (TextPos{1, 5}));
    EXPECT_TRUE(model.keyDown(8227)); // Shift+End
    EXPECT_EQ(model.selectedText(), "two");
    EXPECT_TRUE(model.keyDown(8)); // Backspace
    EXPECT_EQ(linesOf(model), Lines{"one"});
    EXPECT_TRUE(model.keyDown(16474)); // Ctrl+Z
    EXPECT_EQ(linesOf(model), Lines{"one two"});
    EXPECT_FALSE(model.keyDown(16416)); // Ctrl+Space belongs to completion
    EXPECT_TRUE(model.keyDown(45));     // Ins
    EXPECT_FALSE(model.insertMode());
}

// The tab stops are 1, 9, 17 and so on. From column 3, six spaces bring the caret to 9, where "x"
// is typed. Shift+Tab from column 10 goes back to 9, then to 1; only the caret is checked.
TEST(EditCommands, TabInsertsSpacesToTheNextStopAndShiftTabStepsBack)
{
    EditorModel model;
    load(model, "ab\n");
    model.setCaret({1, 3});
    model.execute(C::ecTab);
    model.typeChar('x');
    EXPECT_EQ(linesOf(model), Lines{"ab      x"});
    model.execute(C::ecShiftTab);
    EXPECT_EQ(model.caret(), (TextPos{1, 9}));
    model.execute(C::ecShiftTab);
    EXPECT_EQ(model.caret(), (TextPos{1, 1}));
}

} // namespace
} // namespace qm
