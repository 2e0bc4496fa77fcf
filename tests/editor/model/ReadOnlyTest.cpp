// The read-only mode: every command that changes text does nothing, caret moves, selecting and copy still work.
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

using test::linesOf;
using C = TSynEditorCommand;
using Lines = std::vector<std::string>;

// A modified document with a selection, an undo step, a redo step and a full clipboard, then made
// read-only: whatever a refused command would have touched is in place to be touched.
class ReadOnlyModel : public testing::Test {
protected:
    void SetUp() override
    {
        model.setClipboard(&clipboard);
        test::load(model, "function f takes nothing returns nothing\n    call g()\nendfunction\n");
        model.setCaret({2, 5});
        test::typeText(model, "ab"); // one undo step for each character
        model.undo();                 // "b" becomes a redo step, "a" stays to undo
        clipboard.set(makeClipboardEntries("pasted", TSynSelectionMode::smNormal));
        model.setSelection({1, 10}, {2, 3});
        before = linesOf(model);
        model.setReadOnly(true);
    }

    void expectTextUntouched()
    {
        EXPECT_EQ(linesOf(model), before);
        EXPECT_TRUE(model.modified());
    }

    MemoryClipboard clipboard;
    EditorModel model;
    Lines before;
};

TEST_F(ReadOnlyModel, CommandsThatChangeTextDoNothing)
{
    const struct {
        const char *name;
        C command;
        char ch;
    } commands[] = {
        {"type", C::ecChar, 'z'},         {"cut", C::ecCut, 0},
        {"paste", C::ecPaste, 0},         {"delete char", C::ecDeleteChar, 0},
        {"backspace", C::ecDeleteLastChar, 0}, {"delete last word", C::ecDeleteLastWord, 0},
        {"delete word", C::ecDeleteWord, 0}, {"delete line", C::ecDeleteLine, 0},
        {"delete to line end", C::ecDeleteEOL, 0}, {"line break", C::ecLineBreak, 0},
        {"insert line", C::ecInsertLine, 0}, {"block indent", C::ecBlockIndent, 0},
        {"block unindent", C::ecBlockUnindent, 0}, {"tab", C::ecTab, 0},
        {"undo", C::ecUndo, 0},           {"redo", C::ecRedo, 0},
    };
    const TextPos caret = model.caret();
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        model.execute(c.command, c.ch);
        expectTextUntouched();
        EXPECT_EQ(model.caret(), caret);
        EXPECT_TRUE(model.hasSelection());
        EXPECT_EQ(clipboard.entries()->plainText, "pasted") << "a refused cut must not fill the clipboard";
    }
}

TEST_F(ReadOnlyModel, DirectEditsDoNothing)
{
    model.replaceSelection("replaced");
    expectTextUntouched();
    model.paste({"pasted", TSynSelectionMode::smLine});
    expectTextUntouched();
    EXPECT_FALSE(model.cutSelection().has_value());
    expectTextUntouched();
    model.undo();
    model.redo();
    expectTextUntouched();
    model.clearSelection();
    model.typeChar('q');
    expectTextUntouched();
    EXPECT_FALSE(model.canUndo());
    EXPECT_FALSE(model.canRedo());
}

TEST_F(ReadOnlyModel, CaretMovesSelectingAndCopyStillWork)
{
    model.execute(C::ecCopy);
    EXPECT_EQ(clipboard.entries()->plainText, "f takes nothing returns nothing\r\n  ");
    model.execute(C::ecEditorBottom);
    EXPECT_EQ(model.caret(), (TextPos{3, 12}));
    model.execute(C::ecSelWordLeft);
    EXPECT_EQ(model.selectedText(), "endfunction");
    model.execute(C::ecSelectAll);
    EXPECT_TRUE(model.hasSelection());
    model.execute(C::ecShiftTab); // moves the caret back to a tab stop, changes no text
    model.execute(C::ecSetMarker3);
    EXPECT_TRUE(model.bookmark(3).has_value());
    expectTextUntouched();
}

TEST_F(ReadOnlyModel, WritableAgainEverythingWorksAsBefore)
{
    model.setReadOnly(false);
    EXPECT_TRUE(model.canUndo());
    EXPECT_TRUE(model.canRedo());
    model.undo(); // the "a"
    EXPECT_EQ(linesOf(model), (Lines{"function f takes nothing returns nothing", "    call g()", "endfunction"}));
    EXPECT_FALSE(model.modified());
    model.setCaret({3, 12});
    model.typeChar('!');
    EXPECT_EQ(model.line(3), "endfunction!");
}

TEST(ReadOnly, IsOffByDefaultAndOpenStillReplacesTheDocument)
{
    EditorModel model;
    EXPECT_FALSE(model.readOnly());
    model.setReadOnly(true);
    model.loadFromBytes("opened\n");
    EXPECT_EQ(linesOf(model), Lines{"opened"});
    model.clear();
    EXPECT_EQ(model.lineCount(), 0);
}

} // namespace
} // namespace qm
