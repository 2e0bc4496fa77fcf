// Tests of Tidy Code on a real editor model: one undo step, caret and selection, line breaks, nothing to do, refusal.
#include "aids/TidyCode.h"
#include "aids/TidyCommand.h"

#include "DocumentLines.h"
#include "editor/model/EditorModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

using test::Lines;
using test::linesOf;

const std::string kUntidy = "function F takes nothing returns nothing\ncall A()\n    if x then\n"
                            "          call B()  \n   \nendif\nendfunction\n";
const Lines kTidy = {"function F takes nothing returns nothing", "    call A()", "    if x then", "        call B()", "",
                     "    endif", "endfunction"};

TEST(TidyCommand, WholeDocumentIsOneUndoStepAndComesBackWithUndo)
{
    EditorModel editor;
    editor.loadFromBytes(kUntidy);
    const Lines before = linesOf(editor);
    // After tidying, the caret's character moves from column 11 to column 9, and that new place is
    // what redo must give back.
    editor.setCaret({4, 11});
    EXPECT_EQ(tidyCode(editor), TidyOutcome::Tidied);
    EXPECT_EQ(linesOf(editor), kTidy);
    EXPECT_TRUE(editor.modified());
    editor.undo();
    EXPECT_EQ(linesOf(editor), before);
    EXPECT_EQ(editor.caret(), (TextPos{4, 11}));
    // canUndo being false after one undo shows the whole tidy was recorded as one step; modified
    // going false shows undo brings back the saved state.
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.modified());
    editor.redo();
    EXPECT_EQ(linesOf(editor), kTidy);
    EXPECT_EQ(editor.caret(), (TextPos{4, 9}));
}

TEST(TidyCommand, CaretAndSelectionStayOnTheSameCharacters)
{
    const struct {
        const char *what;
        TextPos anchor, caret;
        TextPos newAnchor, newCaret;
    } cases[] = {
        {"caret inside the content", {4, 16}, {4, 16}, {4, 14}, {4, 14}},
        {"caret on the first character", {4, 11}, {4, 11}, {4, 9}, {4, 9}},
        {"caret at the line start stays there", {6, 1}, {6, 1}, {6, 1}, {6, 1}},
        {"caret in the old indentation", {4, 4}, {4, 4}, {4, 4}, {4, 4}},
        {"caret deep in a shrinking indentation", {4, 10}, {4, 10}, {4, 9}, {4, 9}},
        {"caret on a line that does not change", {3, 7}, {3, 7}, {3, 7}, {3, 7}},
        {"caret on an emptied line", {5, 3}, {5, 3}, {5, 1}, {5, 1}},
        {"selection over whole lines", {2, 1}, {4, 19}, {2, 1}, {4, 17}},
        {"selection made backwards", {4, 19}, {2, 6}, {4, 17}, {2, 10}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EditorModel editor;
        editor.loadFromBytes(kUntidy);
        editor.setSelection(c.anchor, c.caret);
        EXPECT_EQ(tidyCode(editor), TidyOutcome::Tidied);
        EXPECT_EQ(editor.caret(), c.newCaret);
        // The anchor is the selection end the caret is not on, so a backward selection is checked
        // the right way round too.
        const TextPos anchor = editor.caret() == editor.selectionBegin() ? editor.selectionEnd() : editor.selectionBegin();
        EXPECT_EQ(anchor, c.newAnchor);
    }
}

TEST(TidyCommand, SelectionTidiesOnlyTheLinesItTouches)
{
    const struct {
        const char *what;
        TextPos anchor, caret;
        TSynSelectionMode mode;
        Lines lines;
    } cases[] = {
        {"lines 3 to 4", {3, 2}, {4, 3}, TSynSelectionMode::smNormal,
         {"function F takes nothing returns nothing", "call A()", "    if x then", "        call B()", "   ", "endif",
          "endfunction"}},
        {"ending at column 1 leaves that line out", {2, 5}, {4, 1}, TSynSelectionMode::smNormal,
         {"function F takes nothing returns nothing", "    call A()", "    if x then", "          call B()  ", "   ",
          "endif", "endfunction"}},
        {"a column selection", {4, 2}, {6, 3}, TSynSelectionMode::smColumn,
         {"function F takes nothing returns nothing", "call A()", "    if x then", "        call B()", "", "    endif",
          "endfunction"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EditorModel editor;
        editor.loadFromBytes(kUntidy);
        editor.setSelectionMode(c.mode);
        editor.setSelection(c.anchor, c.caret);
        EXPECT_EQ(tidyCode(editor), TidyOutcome::Tidied);
        EXPECT_EQ(linesOf(editor), c.lines);
        // The selection survives the edit instead of being cleared.
        EXPECT_TRUE(editor.hasSelection());
    }
}

// The last case has no final line break but gains one when saved.
TEST(TidyCommand, LineBreakStyleOfTheFileStays)
{
    const struct {
        const char *what;
        std::string file;
        std::string saved;
    } cases[] = {
        {"LF", "function F takes nothing returns nothing\ncall A()\nendfunction\n",
         "function F takes nothing returns nothing\n    call A()\nendfunction\n"},
        {"CR LF", "function F takes nothing returns nothing\r\ncall A()\r\nendfunction\r\n",
         "function F takes nothing returns nothing\r\n    call A()\r\nendfunction\r\n"},
        {"lone CR, saved as CR LF like every file with a CR", "function F takes nothing returns nothing\rcall A()\rendfunction",
         "function F takes nothing returns nothing\r\n    call A()\r\nendfunction\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EditorModel editor;
        editor.loadFromBytes(c.file);
        EXPECT_EQ(tidyCode(editor), TidyOutcome::Tidied);
        EXPECT_EQ(editor.saveToBytes(), c.saved);
    }
}

TEST(TidyCommand, TrailingBlanksInsideAStringSurviveTheEditor)
{
    EditorModel editor;
    editor.loadFromBytes("function F takes nothing returns nothing\ncall A(\"x  \n  y  \")  \nendfunction\n");
    EXPECT_EQ(tidyCode(editor), TidyOutcome::Tidied);
    EXPECT_EQ(linesOf(editor), (Lines{"function F takes nothing returns nothing", "    call A(\"x  ", "  y  \")  ",
                                      "endfunction"}));
}

TEST(TidyCommand, NothingToDoRecordsNothingAndKeepsTheFlag)
{
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        EditorModel editor;
        editor.loadFromBytes(kUntidy);
        EXPECT_EQ(tidyCode(editor), TidyOutcome::Tidied);
        if (saved) editor.setModified(false);
        editor.setCaret({4, 12});
        // The text is already tidy, so the result is Unchanged, the caret stays where it was set,
        // and the modified flag keeps whatever state it had, saved or not.
        EXPECT_EQ(tidyCode(editor), TidyOutcome::Unchanged);
        EXPECT_EQ(linesOf(editor), kTidy);
        EXPECT_EQ(editor.caret(), (TextPos{4, 12}));
        EXPECT_EQ(editor.modified(), !saved);
        editor.undo(); // the one step there is is the first tidy
        EXPECT_EQ(linesOf(editor)[1], "call A()");
        EXPECT_FALSE(editor.canUndo());
    }

    EditorModel empty;
    // An empty editor and a read-only one both return Unchanged, and neither records an undo step
    // or edits text.
    EXPECT_EQ(tidyCode(empty), TidyOutcome::Unchanged);
    EXPECT_FALSE(empty.canUndo());

    EditorModel readOnly;
    readOnly.loadFromBytes(kUntidy);
    readOnly.setReadOnly(true);
    EXPECT_EQ(tidyCode(readOnly), TidyOutcome::Unchanged);
    EXPECT_EQ(readOnly.line(2), "call A()");
}

// Each tidier replaces the built-in one through tidyCode's second argument; the outcome is
// Refused, and the text, undo history and modified flag are all left untouched.
TEST(TidyCommand, ACheckThatFailsLeavesTheDocumentAsItWas)
{
    // Formatters with the faults users meet in other tools: each must be caught before it applies.
    const struct {
        const char *what;
        LineTidier tidier;
    } faulty[] = {
        {"joins two lines",
         [](const std::string &, int, int count) {
             LineBatch lines;
             lines.append("function F takes nothing returns nothing call A()");
             // Empty lines are padded in so the line count matches the request, which leaves only
             // the token check to catch the join.
             for (int i = 1; i < count; ++i) lines.append("");
             return lines;
         }},
        {"moves a comment", [](const std::string &text, int first, int count) {
             LineBatch lines = tidyLines(text, first, count);
             LineBatch moved;
             for (int i = 0; i < lines.count(); ++i)
                 moved.append(i == 1 ? std::string(lines.line(i)) + " // note" : std::string(lines.line(i)));
             return moved;
         }},
        {"changes the letter case", [](const std::string &, int, int count) {
             LineBatch lines;
             lines.append("FUNCTION F takes nothing returns nothing");
             for (int i = 1; i < count; ++i) lines.append("");
             return lines;
         }},
        {"loses a line", [](const std::string &, int, int) { return LineBatch{}; }},
    };
    for (const auto &c : faulty) {
        SCOPED_TRACE(c.what);
        EditorModel editor;
        editor.loadFromBytes(kUntidy);
        const Lines before = linesOf(editor);
        EXPECT_EQ(tidyCode(editor, c.tidier), TidyOutcome::Refused);
        EXPECT_EQ(linesOf(editor), before);
        EXPECT_FALSE(editor.canUndo());
        EXPECT_FALSE(editor.modified());
    }
}

} // namespace
} // namespace qm
