// Typing characters: insert and overwrite mode, padding beyond the end, trimming of trailing blanks.
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::linesOf;
using test::load;
using test::typeText;
using Lines = std::vector<std::string>;

TEST(Typing, IntoAnEmptyDocumentCreatesTheFirstLine)
{
    EditorModel model;
    EXPECT_EQ(model.lineCount(), 0);
    typeText(model, "ab");
    EXPECT_EQ(linesOf(model), Lines{"ab"});
    EXPECT_EQ(model.caret(), (TextPos{1, 3}));
}

TEST(Typing, ASpaceAtTheEndIsTrimmedButTheCaretStaysSoTheNextCharacterPads)
{
    EditorModel model;
    // The stored line loses its trailing space, but the caret stays at column 3, so typing "b"
    // pads back to one space.
    typeText(model, "a ");
    EXPECT_EQ(linesOf(model), Lines{"a"});
    EXPECT_EQ(model.caret(), (TextPos{1, 3}));
    model.typeChar('b');
    EXPECT_EQ(linesOf(model), Lines{"a b"});
}

TEST(Typing, BeyondTheEndPadsTheLineUpToTheCaret)
{
    EditorModel model;
    load(model, "ab\n");
    // The caret at column 6 lies three columns past "ab", so columns 3 to 5 are padded with spaces
    // before "x".
    model.setCaret({1, 6});
    model.typeChar('x');
    EXPECT_EQ(linesOf(model), Lines{"ab   x"});
    EXPECT_EQ(model.caret(), (TextPos{1, 7}));
}

TEST(Typing, OverwriteModeReplacesTheCharacterAtTheCaretAndAppendsAtTheEnd)
{
    EditorModel model;
    load(model, "abc\n");
    // In overwrite mode, "X" and "Y" replace "b" and "c", and "Z", with nothing left to replace,
    // is appended, leaving the caret at 5.
    model.execute(TSynEditorCommand::ecToggleMode);
    ASSERT_FALSE(model.insertMode());
    model.setCaret({1, 2});
    typeText(model, "XYZ");
    EXPECT_EQ(linesOf(model), Lines{"aXYZ"});
    EXPECT_EQ(model.caret(), (TextPos{1, 5}));
}

TEST(Typing, ReplacesTheSelectionAsOneStep)
{
    EditorModel model;
    load(model, "hello world\n");
    model.setSelection({1, 1}, {1, 6});
    model.typeChar('J');
    EXPECT_EQ(linesOf(model), Lines{"J world"});
    EXPECT_FALSE(model.hasSelection());
    // The undo restores the replaced word and also the selection that was typed over.
    model.undo();
    EXPECT_EQ(linesOf(model), Lines{"hello world"});
    EXPECT_EQ(model.selectionBegin(), (TextPos{1, 1}));
    EXPECT_EQ(model.selectionEnd(), (TextPos{1, 6}));
}

TEST(Typing, IgnoresControlCharacters)
{
    EditorModel model;
    load(model, "ab\n");
    // Tab, CR, LF, ESC, DEL and NUL are all dropped by typeChar, and no undo step is recorded.
    for (char c : {'\0', '\t', '\r', '\n', '\x1b', '\x7f'}) model.typeChar(c);
    EXPECT_EQ(linesOf(model), Lines{"ab"});
    EXPECT_FALSE(model.canUndo());
}

TEST(Typing, TrimsTrailingBlanksOfTheWrittenLineOnly)
{
    EditorModel model;
    load(model, "keep  \nx \t\n");
    model.setCaret({2, 1});
    model.typeChar('y');
    EXPECT_EQ(linesOf(model), (Lines{"keep  ", "yx"}));
}

TEST(Typing, CaretColumnStopsAt1024)
{
    EditorModel model;
    load(model, "a\n");
    // setCaret clamps the column to 1024, and moving right cannot pass that limit.
    model.setCaret({1, 5000});
    EXPECT_EQ(model.caret().column, 1024);
    model.execute(TSynEditorCommand::ecRight);
    EXPECT_EQ(model.caret().column, 1024);
}

TEST(Typing, ALineLongerThanTheLimitLetsTheCaretReachItsEnd)
{
    EditorModel model;
    load(model, std::string(2000, 'x') + "\n");
    // For a line longer than the limit, the line end is still reachable at column 2001, and typing
    // there appends, so the 2000-character line becomes 2001 characters long.
    model.execute(TSynEditorCommand::ecLineEnd);
    EXPECT_EQ(model.caret().column, 2001);
    model.typeChar('y');
    EXPECT_EQ(model.line(1).size(), 2001u);
}

} // namespace
} // namespace qm
