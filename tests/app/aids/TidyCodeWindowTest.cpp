// Tools > Tidy Code in the main window: F8 from any control, the visible menu item, one undo step by the editor's keys.
#include "MainFormFixture.h"

#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

namespace qm {
namespace {

using test::MainFormFixture;
using Lines = std::vector<std::string>;

// CRLF text with mixed indents, trailing blanks and a line holding only a tab. Tidying indents two
// spaces per nesting level and strips trailing whitespace, so the tab-only line becomes empty.
const char kUntidy[] = "function F takes nothing returns nothing\r\ncall A()\r\n  if x then\r\n"
                       "call B()   \r\n\t\r\nendif\r\nendfunction\r\n";
const Lines kUntidyLines = {"function F takes nothing returns nothing", "call A()", "  if x then", "call B()   ",
                            "\t", "endif", "endfunction"};
const Lines kTidyLines = {"function F takes nothing returns nothing", "  call A()", "  if x then", "    call B()", "",
                          "  endif", "endfunction"};

class TidyCodeWindowTest : public MainFormFixture {
protected:
    // The window is shown and activated so that key presses sent to it are routed to the focused
    // control.
    void SetUp() override
    {
        create();
        showAndActivate();
        form->EditModel().loadFromBytes(kUntidy);
        form->EditModel().setCaret({4, 6}); // on the B of call B()
    }
    Lines lines() const
    {
        Lines text;
        for (int line = 1; line <= form->Edit->lineCount(); ++line)
            text.emplace_back(form->Edit->lineText(line));
        return text;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
};

TEST_F(TidyCodeWindowTest, ToolsMenuShowsTidyCodeAfterASeparator)
{
    // Both the separator N2 and idyCode1 must be visible, not merely present in the menu.
    EXPECT_TRUE(form->N2->isVisible());
    EXPECT_TRUE(form->idyCode1->isVisible());
    const QList<QAction *> tools = form->ools1->actions();
    EXPECT_EQ(tools.indexOf(form->idyCode1), tools.indexOf(form->N2) + 1); // later items follow it
    form->idyCode1->trigger();
    EXPECT_EQ(lines(), kTidyLines);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(TidyCodeWindowTest, F8TidiesFromEveryControlAndTheEditorsUndoTakesItBackInOneStep)
{
    // The text and caret are reloaded for each control, so every F8 has something to tidy.
    const std::vector<QWidget *> controls{form->fnc, form->fncsearch, form->Edit, form->errors};
    for (QWidget *control : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        form->EditModel().loadFromBytes(kUntidy);
        form->EditModel().setCaret({4, 6});
        control->setFocus();
        press(Qt::Key_F8);
        EXPECT_EQ(lines(), kTidyLines);
        // Four spaces are added before "call B()", moving the caret from column 6 to 10.
        EXPECT_EQ(form->Edit->caretPos(), (TextPos{4, 10})); // still on the B
        EXPECT_TRUE(form->EditModel().modified());
        // The search box stays empty, which shows the key was not typed into it.
        EXPECT_TRUE(form->fncsearch->text().isEmpty()); // the key went no further
    }

    // Each load starts a fresh history: one Ctrl+Z restores the untidy text and caret, clears the
    // flag and leaves nothing to undo. Ctrl+Shift+Z redoes the tidy.
    form->Edit->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lines(), kUntidyLines);
    EXPECT_EQ(form->Edit->caretPos(), (TextPos{4, 6}));
    EXPECT_FALSE(form->EditModel().modified());
    EXPECT_FALSE(form->EditModel().canUndo());
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lines(), kTidyLines);
}

// The text is already tidy, so F8 changes nothing and records no undo step.
TEST_F(TidyCodeWindowTest, ATidyScriptGetsNoUndoStepAndKeepsItsFlag)
{
    form->EditModel().loadFromBytes("function F takes nothing returns nothing\n    call A()\nendfunction\n");
    form->Edit->setFocus();
    press(Qt::Key_F8);
    EXPECT_FALSE(form->EditModel().modified());
    EXPECT_FALSE(form->EditModel().canUndo());
    EXPECT_TRUE(dialogs.errors.empty());
}

} // namespace
} // namespace qm
