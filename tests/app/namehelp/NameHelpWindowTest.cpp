// Help with names in the main window: tooltips on a resting mouse and Ctrl+Q, the signature window, browser tooltips and typed queries, the patch report.
#include "MainFormFixture.h"

#include "app/DocumentIndexer.h"
#include "app/HoverTips.h"
#include "app/SignatureHelp.h"
#include "editor/completion/SynCompletionProposal.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextDocument>
#include <QToolTip>

namespace qm {
namespace {

using test::MainFormFixture;

// Rich text as the user reads it.
std::string plain(const QString &html)
{
    // QTextDocument parses the HTML and toPlainText drops the tags but turns block breaks into
    // newlines, which is why each expected tooltip has a "\n" between the declaration and its
    // second line.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().toStdString();
}

// Each test starts from a shown, active main window given five library names, with keyboard focus
// in the editor so that key presses reach it.
class NameHelpWindowTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        // The browser tests count on this list and its order: four of the five names contain
        // "unit" in some case, and the list keeps them in the order given here, so row 1 is
        // KillUnit and row 4 MyOwnHelper.
        create(std::string("CreateUnit\nKillUnit\nGetUnitX\nGetTriggerUnit\nMyOwnHelper\n"));
        showAndActivate();
        form->Edit->setFocus();
    }
    // Replaces the whole text and then places the caret; positions are line and column counted
    // from 1, so {1, 1} is the start of the text.
    void load(const std::string &text, TextPos caret)
    {
        form->EditModel().loadFromBytes(text);
        form->EditModel().setCaret(caret);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sending the key to the window handle lets shortcuts take their normal route; processing
        // events afterwards lets the reactions the key posts run before the test checks them.
        QTest::keyClick(form->windowHandle(), key, modifiers);
        QCoreApplication::processEvents();
    }
    // Keys as typed, each followed by a turn of the event loop as between a user's keystrokes.
    void type(const char *text)
    {
        // One character at a time with the loop turned between them, so help that reacts to each
        // keystroke sees every state of the call as a user would make it.
        for (const char c : std::string_view(text)) {
            QTest::keyClicks(form->Edit, QString(QChar::fromLatin1(c)));
            QCoreApplication::processEvents();
        }
    }
    void moveMouseTo(TextPos pos)
    {
        QWidget *viewport = form->Edit->viewport();
        // Half a character and half a line past pixelOf puts the point inside the character at pos
        // rather than on its edge, so the mouse lands on the intended name.
        const QPoint point = form->Edit->pixelOf(pos) + QPoint(form->Edit->charWidth() / 2, form->Edit->lineHeight() / 2);
        QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(viewport->mapToGlobal(point)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    // Both helpers return an empty string when nothing is shown, which is how the tests assert
    // that a window or tooltip is hidden.
    std::string tooltip() const { return plain(form->hoverTips()->shownText()); }
    std::string signature() const { return plain(form->signatureHelp()->shownText()); }
    std::string boldInSignature() const
    {
        const QString html = form->signatureHelp()->shownText();
        // Returns the text between the first <b> and the first </b>; for "CreateUnit(<b>player
        // id</b>, ..." the start is 11, so the slice begins at 14 and yields "player id". It
        // returns empty when nothing is bold.
        const qsizetype start = html.indexOf("<b>");
        return start < 0 ? "" : html.mid(start + 3, html.indexOf("</b>") - start - 3).toStdString();
    }
};

TEST_F(NameHelpWindowTest, AResitngMouseShowsTheDeclarationAndMovingHidesIt)
{
    load("    call CreateUnit(p, 'hfoo', 0, 0, 0)\n    call MyOwnHelper()\n", {1, 1});
    // Column 12 of "    call CreateUnit(" is the "e" inside CreateUnit, with the name starting at
    // column 10.
    moveMouseTo({1, 12});
    EXPECT_EQ(tooltip(), ""); // not before the mouse has rested
    // The tooltip appears only after the rest time, so the wait is that time plus a margin.
    QTest::qWait(HoverTips::kRestMs + 200);
    EXPECT_EQ(tooltip(), "native CreateUnit takes player id, integer unitid, real x, real y, real face returns unit\n"
                         "Game patch 1.00 and later");
    // The keyword's weight is checked on the raw HTML, because plain() strips the styling.
    EXPECT_TRUE(form->hoverTips()->shownText().contains("font-weight:bold;\">native</span>"));
    // One column further is still inside CreateUnit, yet any movement hides the tooltip.
    moveMouseTo({1, 13});
    EXPECT_EQ(tooltip(), "");
    // A name the table does not know shows nothing.
    moveMouseTo({2, 12});
    QTest::qWait(HoverTips::kRestMs + 200);
    EXPECT_EQ(tooltip(), "");
}

TEST_F(NameHelpWindowTest, TheScriptsOwnFunctionsHaveTooltipsAndSignatures)
{
    load("function Spawn takes player owner, integer amount returns nothing\n"
         "    local unit u\n"
         "endfunction\n"
         "function Main takes nothing returns nothing\n"
         "    call Spawn(Player(0), 3)\n"
         "endfunction\n",
         {1, 1});
    // Tooltips and signatures for the script's own functions come from the index, so nothing can
    // be checked until the index has caught up with the loaded text.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Indexer().current(); }, 5000)) << "the index follows the text";
    moveMouseTo({5, 12});
    QTest::qWait(HoverTips::kRestMs + 200);
    EXPECT_EQ(tooltip(), "function Spawn takes player owner, integer amount returns nothing\nline 1");
    EXPECT_TRUE(form->hoverTips()->shownText().contains("font-weight:bold;\">function</span>"));
    // Column 16 of "    local unit u" is the local u, so the tooltip names its function and line.
    form->EditModel().setCaret({2, 16});
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(tooltip(), "local unit u\nlocal of function Spawn, line 2");

    // In "    call Spawn(Player(0), 3)" the comma is at 25 and the 3 at 27, so the caret is on the
    // second argument and "integer amount" is bold.
    form->EditModel().setCaret({5, 27});
    press(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(form->signatureHelp()->isShown());
    EXPECT_EQ(signature(), "Spawn(player owner, integer amount) returns nothing");
    EXPECT_EQ(boldInSignature(), "integer amount");
}

TEST_F(NameHelpWindowTest, CtrlQShowsTheNameAtTheCaretAndTypingHidesIt)
{
    // Column 14 is the "(" right after KillUnit, so the name that ends at the caret is the one
    // shown.
    load("call KillUnit(u)\n", {1, 14});
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(tooltip(), "native KillUnit takes unit whichUnit returns nothing\nGame patch 1.00 and later");
    EXPECT_EQ(form->Edit->lineText(1), "call KillUnit(u)"); // the key typed nothing
    press(Qt::Key_X);
    EXPECT_EQ(tooltip(), "");
}

TEST_F(NameHelpWindowTest, SignatureWindowFollowsTheCallAndClosesAtItsEnd)
{
    load("", {1, 1});
    type("call CreateUnit");
    EXPECT_FALSE(form->signatureHelp()->isShown());
    // The window opens on the parenthesis and not on the name typed before it.
    type("(");
    ASSERT_EQ(form->Edit->lineText(1), "call CreateUnit(");
    ASSERT_TRUE(form->signatureHelp()->isShown());
    EXPECT_EQ(signature(), "CreateUnit(player id, integer unitid, real x, real y, real face) returns unit");
    EXPECT_EQ(boldInSignature(), "player id");
    // Above the caret's line.
    const QPoint lineTop = form->Edit->viewport()->mapToGlobal(form->Edit->pixelOf({1, 1}));
    // The window's bottom edge must not reach below the top of the caret's line, so it never
    // covers the text being typed.
    EXPECT_LE(form->signatureHelp()->window()->geometry().bottom(), lineTop.y());

    // The comma and parenthesis inside the rawcode quotes do not count, and the inner call opens
    // the window for GetRandomReal with its first parameter bold.
    type("p, 'a,(b', GetRandomReal(");
    EXPECT_EQ(boldInSignature(), "real lowBound");
    // The "),” inside the string is ignored, "+ 1)" closes GetRandomReal, and the comma after it
    // moves CreateUnit on to its fourth parameter.
    type("0, \"),\" + 1), ");
    EXPECT_EQ(boldInSignature(), "real y");
    // The last parenthesis closes the call, so the window closes too.
    type("0, 0)");
    EXPECT_FALSE(form->signatureHelp()->isShown());
}

TEST_F(NameHelpWindowTest, EscCtrlShiftSpaceAndLeavingTheCall)
{
    load("call KillUnit(u)\ncall CreateUnit(p, 1, 2, 3, 4)\n", {2, 20});
    press(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(form->signatureHelp()->isShown());
    EXPECT_EQ(boldInSignature(), "integer unitid");
    EXPECT_EQ(form->Edit->lineText(2), "call CreateUnit(p, 1, 2, 3, 4)"); // the key typed nothing
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->signatureHelp()->isShown());

    press(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(form->signatureHelp()->isShown());
    press(Qt::Key_Up); // line 1, column 20: after the call
    EXPECT_FALSE(form->signatureHelp()->isShown());

    // A broken call never leaves the window open once the caret is out of it.
    load("call KillUnit(u // a comment\n", {1, 16});
    press(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(form->signatureHelp()->isShown());
    press(Qt::Key_End);
    EXPECT_FALSE(form->signatureHelp()->isShown());
}

TEST_F(NameHelpWindowTest, CompletionKeysStayTheCompletionsOwn)
{
    // Typing a comma and deleting it again shows the signature window at the end of the line
    // before completion opens.
    load("call KillUnit(CREATEG", {1, 22});
    type(",");
    press(Qt::Key_Backspace);
    ASSERT_TRUE(form->signatureHelp()->isShown());
    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(form->SynCompletionProposal1->Form() && form->SynCompletionProposal1->Form()->isVisible());
    press(Qt::Key_Return);
    // Accepting the proposal replaces the upper-case CREATEG with the name in its library
    // spelling.
    EXPECT_EQ(form->Edit->lineText(1), "call KillUnit(CreateGroup");
    EXPECT_TRUE(form->signatureHelp()->isShown());
    // Shift+Space completes the word as before and types no space.
    load("call KillUnit(GetTriggerUnit", {1, 29});
    press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(form->Edit->lineText(1).substr(0, 28), "call KillUnit(GetTriggerUnit");
    // The only space allowed is the one at index 4, after "call", so searching from index 5 must
    // find none.
    EXPECT_EQ(form->Edit->lineText(1).find(' ', 5), std::string::npos);
}

TEST_F(NameHelpWindowTest, BrowserTypedQueriesAndTooltips)
{
    // A query that contains a space matches the declaration, so only the two functions that return
    // a unit remain.
    form->fncsearch->setText("returns unit");
    ASSERT_EQ(form->fnc->count(), 2);
    EXPECT_EQ(form->fnc->item(0)->text(), "CreateUnit");
    EXPECT_EQ(form->fnc->item(1)->text(), "GetTriggerUnit");
    form->fncsearch->setText("unit");
    EXPECT_EQ(form->fnc->count(), 4); // without a space: the plain filter
    form->fncsearch->clear();

    QWidget *viewport = form->fnc->viewport();
    const QPoint onKillUnit = form->fnc->visualItemRect(form->fnc->item(1)).center();
    QHelpEvent help(QEvent::ToolTip, onKillUnit, viewport->mapToGlobal(onKillUnit));
    QApplication::sendEvent(viewport, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(plain(QToolTip::text()), "native KillUnit takes unit whichUnit returns nothing\nGame patch 1.00 and later");
    // MyOwnHelper has no declaration, so the earlier tooltip must go away and no new one replaces
    // it.
    const QPoint onOwn = form->fnc->visualItemRect(form->fnc->item(4)).center();
    QHelpEvent own(QEvent::ToolTip, onOwn, viewport->mapToGlobal(onOwn));
    QApplication::sendEvent(viewport, &own);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)); // Qt hides it after a short delay
}

TEST_F(NameHelpWindowTest, GamePatchReportSaysTheOldestPatchAndTheNewestNames)
{
    EXPECT_EQ(form->ools1->actions().last(), form->GamePatchReport1);
    EXPECT_EQ(form->GamePatchReport1->text(), "Game &Patch Report");
    load("function F takes unit u returns nothing\n"
         "    call KillUnit(u)\n"
         "    call BlzSetUnitMaxHP(u, 10)\n"
         "endfunction\n",
         {1, 1});
    form->GamePatchReport1->trigger();
    ASSERT_EQ(dialogs.informations.size(), 1u);
    EXPECT_EQ(dialogs.informations[0].title, "Game Patch Report");
    // BlzSetUnitMaxHP sets the oldest patch and comes first; unit and KillUnit follow in line
    // order.
    EXPECT_EQ(dialogs.informations[0].message,
              "This script runs on game patch 1.29.2 and later. Newest library names it uses: BlzSetUnitMaxHP (line 3), "
              "unit (line 1), KillUnit (line 2).");
}

} // namespace
} // namespace qm
