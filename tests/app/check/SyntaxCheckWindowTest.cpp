// The check cycle wired into the main window: F6 writes input.j and runs the folder's driver, the report fills the error list, reported lines turn red and a double-click jumps.
#include "MainFormFixture.h"

#include "app/ErrorListMenu.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <sys/stat.h>

namespace qm::test {
namespace {

constexpr char kReport[] = "Parse successful:      100 lines: common.j\n"
                           "Parse successful:      200 lines: Blizzard.j\n"
                           "input.j:2:5: Undeclared variable x\n"
                           "input.j failed with 1 error\n"
                           "Parse failed: 1 error total\n";

const QColor kErrorBackground(0xE4, 0xCD, 0xCD); // 13487588 as 0x00BBGGRR

class SyntaxCheckWindowTest : public MainFormFixture {
protected:
    // A driver that publishes the given report the way the shipped one does: aside, then renamed.
    void writeDriver(const std::string &report)
    {
        const std::string path = folder.write("Make.bat", "#!/bin/sh\ncat > output.tmp <<'REPORT'\n" + report +
                                                              "REPORT\nmv output.tmp output.txt\n");
        ::chmod(path.c_str(), 0755);
    }

    // Lets the window's timers run until the error list fills or ten seconds pass.
    bool waitForErrorList()
    {
        QElapsedTimer clock;
        clock.start();
        while (form->errors->count() == 0 && clock.elapsed() < 10000)
            QTest::qWait(20);
        return form->errors->count() > 0;
    }

    QStringList errorItems() const
    {
        QStringList items;
        for (int row = 0; row < form->errors->count(); ++row)
            items << form->errors->item(row)->text();
        return items;
    }

    // The colour of the editor's text area, right of any text, in the middle of a line's row.
    QColor textAreaColour(int line)
    {
        const QImage image = form->Edit->viewport()->grab().toImage();
        const int y = (line - form->EditModel().topLine()) * form->Edit->lineHeight() + form->Edit->lineHeight() / 2;
        return image.pixelColor(form->Edit->textLeft() + 20 * form->Edit->charWidth(), y);
    }
};

TEST_F(SyntaxCheckWindowTest, F6RunsTheDriverAndShowsItsReport)
{
    create();
    writeDriver(kReport);
    form->EditModel().loadFromBytes("function a takes nothing returns nothing\nset x = 1\nendfunction\n");
    showAndActivate();

    QTest::keyClick(form->Edit, Qt::Key_F6);
    EXPECT_EQ(TempFolder::read(folder.file("input.j")),
              "function a takes nothing returns nothing\nset x = 1\nendfunction\n");
    EXPECT_TRUE(form->CheckSyntax->isActive());
    ASSERT_TRUE(waitForErrorList());

    EXPECT_EQ(errorItems(), (QStringList{"Line 2:5: Undeclared variable x", "Syntax Check completed - 1 errors"}));
    EXPECT_FALSE(form->CheckSyntax->isActive());
    EXPECT_EQ(form->ErrorLines().texts(), std::vector<std::string>{"2"});
}

TEST_F(SyntaxCheckWindowTest, ReportedLinesArePaintedInErrorColoursWhileSwitchedOn)
{
    create();
    writeDriver(kReport);
    form->EditModel().loadFromBytes("a\nb\nc\n");
    showAndActivate();
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(waitForErrorList());

    EXPECT_EQ(textAreaColour(2), kErrorBackground);
    EXPECT_NE(textAreaColour(1), kErrorBackground);
    EXPECT_NE(textAreaColour(3), kErrorBackground);

    form->SyntaxErrorHighlight1->trigger();
    EXPECT_FALSE(form->SyntaxErrorHighlight1->isChecked());
    EXPECT_NE(textAreaColour(2), kErrorBackground);

    form->SyntaxErrorHighlight1->trigger();
    EXPECT_EQ(textAreaColour(2), kErrorBackground);
}

TEST_F(SyntaxCheckWindowTest, DoubleClickOnAnErrorMovesTheCaretAndFocusesTheEditor)
{
    create();
    writeDriver(kReport);
    form->EditModel().loadFromBytes("a\nbbbb\nc\n");
    showAndActivate();
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(waitForErrorList());
    form->EditModel().setCaret({3, 2});

    form->errors->setFocus();
    const QRect first = form->errors->visualItemRect(form->errors->item(0));
    QTest::mouseClick(form->errors->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(form->errors->viewport(), Qt::LeftButton, {}, first.center());

    EXPECT_EQ(form->EditModel().caret(), (TextPos{2, 1}));
    EXPECT_TRUE(form->Edit->hasFocus());
}

TEST_F(SyntaxCheckWindowTest, DoubleClickScrollsAnErrorBelowTheViewIntoSight)
{
    create();
    writeDriver("h1\nh2\ninput.j:80:1: Undeclared variable x\n");
    std::string text;
    for (int i = 1; i <= 120; ++i)
        text += "line " + std::to_string(i) + "\n";
    form->EditModel().loadFromBytes(text);
    showAndActivate();
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(waitForErrorList());
    ASSERT_EQ(form->EditModel().topLine(), 1);

    const QRect first = form->errors->visualItemRect(form->errors->item(0));
    QTest::mouseClick(form->errors->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(form->errors->viewport(), Qt::LeftButton, {}, first.center());

    const EditorModel &model = form->EditModel();
    EXPECT_EQ(model.caret(), (TextPos{80, 1}));
    EXPECT_LE(model.topLine(), 80);
    EXPECT_LT(80, model.topLine() + model.visibleLineCount());
    EXPECT_EQ(form->Edit->verticalScrollBar()->value() + 1, model.topLine());
    EXPECT_EQ(textAreaColour(80), kErrorBackground);
}

TEST_F(SyntaxCheckWindowTest, AMissingDriverShowsTheCheckError)
{
    create();
    form->SyntaxCheck1->trigger();
    EXPECT_EQ(errorItems(), QStringList{"Error with syntax check"});
    EXPECT_FALSE(form->CheckSyntax->isActive());
}

TEST_F(SyntaxCheckWindowTest, AutoSyntaxCheckSwitchesTimer1)
{
    create();
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_TRUE(form->AutoSyntaxCheck1->isChecked());
    form->AutoSyntaxCheck1->trigger();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->AutoSyntaxCheck1->isChecked());
    form->AutoSyntaxCheck1->trigger();
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_TRUE(form->AutoSyntaxCheck1->isChecked());
}

TEST_F(SyntaxCheckWindowTest, ErrorListMenuCopiesTheClickedLineOrEveryLineWithTheSummary)
{
    create();
    writeDriver(kReport);
    form->EditModel().loadFromBytes("a\nbbbb\nc\n");
    showAndActivate();
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(waitForErrorList());

    // Only the item view's generic interface: the list may be any view over any list model.
    QAbstractItemView *list = form->errors;
    ErrorListMenu &menu = form->errorListMenu();
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, second.center(), list->viewport()->mapToGlobal(second.center()));
    QApplication::sendEvent(list->viewport(), &rightClick);
    ASSERT_TRUE(menu.menu()->isVisible());
    EXPECT_EQ(menu.menu()->actions(), (QList<QAction *>{menu.copyAction(), menu.copyAllAction()}));
    EXPECT_EQ(menu.copyAction()->text(), "Copy");
    EXPECT_EQ(menu.copyAllAction()->text(), "Copy All");
    EXPECT_TRUE(menu.copyAction()->isEnabled());
    menu.copyAction()->trigger();
    menu.menu()->hide();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Syntax Check completed - 1 errors");

    menu.copyAllAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Line 2:5: Undeclared variable x\nSyntax Check completed - 1 errors\n");
}

} // namespace
} // namespace qm::test
