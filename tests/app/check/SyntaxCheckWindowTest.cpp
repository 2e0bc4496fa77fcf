// The check cycle wired into the main window: F6 writes input.j and runs the folder's driver, the report fills the error list, reported lines turn red and a double-click jumps.
#include "MainFormFixture.h"

#include "app/ErrorListMenu.h"
#include "app/ReportWatcher.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"
#include "app/ErrorList.h"

#include "../../support/ProcessGroups.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>


#include <functional>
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
    void writeDriverScript(const std::string &script)
    {
        const std::string path = folder.write("Make.bat", "#!/bin/sh\n" + script);
        ::chmod(path.c_str(), 0755);
    }
    // Lets the window's timers run until the condition holds or ten seconds pass.
    static bool waitUntil(const std::function<bool()> &done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000)
            QTest::qWait(20);
        return done();
    }

    // A driver that publishes the given report the way the shipped one does: aside, then renamed.
    void writeDriver(const std::string &report)
    {
        const std::string path = folder.write("Make.bat", "#!/bin/sh\ncat > output.tmp <<'REPORT'\n" + report +
                                                              "REPORT\nmv output.tmp output.txt\n");
        ::chmod(path.c_str(), 0755);
    }

    // A shown window over the text whose check (the driver's report kReport) has been listed.
    bool checkShownText(const std::string &text)
    {
        create();
        writeDriver(kReport);
        form->EditModel().loadFromBytes(text);
        showAndActivate();
        form->SyntaxCheck1->trigger();
        return waitForErrorList();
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
            items << form->errors->itemText(row);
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

// The folder is watched: a report renamed into place is taken without waiting for a poll tick (here
// the poll is made an hour long, so only the watcher can bring the report in).
TEST_F(SyntaxCheckWindowTest, AReportRenamedIntoPlaceIsTakenWithoutWaitingForThePoll)
{
    create();
    writeDriver(kReport);
    form->EditModel().loadFromBytes("function a takes nothing returns nothing\nset x = 1\nendfunction\n");
    showAndActivate();
    form->CheckSyntax->setInterval(3600 * 1000);

    QTest::keyClick(form->Edit, Qt::Key_F6);
    ASSERT_TRUE(form->CheckSyntax->isActive());
    QElapsedTimer clock;
    clock.start();
    while (form->ReportLines().empty() && clock.elapsed() < 10000)
        QTest::qWait(10);
    EXPECT_EQ(form->ErrorLines().texts(), std::vector<std::string>{"2"});
    EXPECT_FALSE(form->CheckSyntax->isActive());
}

// A folder whose name is not UTF-8 cannot be named to the watcher without loss: it is not watched
// (the poll still finds its reports), and neither is a missing folder.
TEST(ReportWatcherTest, WatchesOnlyAFolderItCanNameExactly)
{
    TempFolder folder;
    EXPECT_TRUE(ReportWatcher(folder.folder()).watching());
    const std::string latin1 = folder.folder() + "caf\xe9/";
    ASSERT_EQ(::mkdir(latin1.c_str(), 0755), 0);
    EXPECT_FALSE(ReportWatcher(latin1).watching());
    EXPECT_FALSE(ReportWatcher("").watching());
}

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

TEST_F(SyntaxCheckWindowTest, AReportOnAUtf8DocumentShowsTheScriptsCharacters)
{
    create();
    // The checker quotes the script's bytes as they stand.
    writeDriver("Parse successful:      100 lines: common.j\n"
                "Parse successful:      200 lines: Blizzard.j\n"
                "input.j:2:6: Undeclared function Привет\n"
                "input.j failed with 1 error\n"
                "Parse failed: 1 error total\n");
    form->EditModel().loadFromBytes("set s = \"мир\"\ncall Привет()\n");
    ASSERT_EQ(form->EditModel().encoding(), TextEncoding::Utf8);
    showAndActivate();
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(waitForErrorList());
    EXPECT_EQ(errorItems(), (QStringList{QStringLiteral("Line 2:6: Undeclared function Привет"),
                                         QStringLiteral("Syntax Check completed - 1 errors")}));

    // The same bytes for a Windows-1252 document are shown as that code page shows them.
    form->errors->setEncoding(TextEncoding::Windows1252);
    EXPECT_EQ(form->errors->itemText(0), QStringLiteral("Line 2:6: Undeclared function ÐŸÑ€Ð¸Ð²ÐµÑ‚"));
}

TEST_F(SyntaxCheckWindowTest, ReportedLinesArePaintedInErrorColoursWhileSwitchedOn)
{
    ASSERT_TRUE(checkShownText("a\nb\nc\n"));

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
    ASSERT_TRUE(checkShownText("a\nbbbb\nc\n"));
    form->EditModel().setCaret({3, 2});

    form->errors->setFocus();
    const QRect first = form->errors->itemRect(0);
    QTest::mouseClick(form->errors->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(form->errors->viewport(), Qt::LeftButton, {}, first.center());

    EXPECT_EQ(form->EditModel().caret(), (TextPos{2, 1}));
    EXPECT_TRUE(form->Edit->hasFocus());

    // The jump is a place Alt+Left comes back from, and Alt+Right goes to again.
    QTest::keyClick(form->Edit, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(form->EditModel().caret(), (TextPos{3, 2}));
    QTest::keyClick(form->Edit, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(form->EditModel().caret(), (TextPos{2, 1}));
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

    const QRect first = form->errors->itemRect(0);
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
    ASSERT_TRUE(checkShownText("a\nbbbb\nc\n"));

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

namespace qm::test {
namespace {

TEST_F(SyntaxCheckWindowTest, ClosingTheWindowEndsARunningDriverAndEverythingItStarted)
{
    create();
    // A driver that never ends, with a helper of its own; it leaves its process group number.
    ::chmod(folder.write("Make.bat", kHangingDriverScript).c_str(), 0755);
    showAndActivate();
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(waitUntil([&] { return !TempFolder::read(folder.file("group.txt")).empty(); }));
    std::string group = TempFolder::read(folder.file("group.txt"));
    group.pop_back();
    ASSERT_FALSE(liveMembersOfGroup(group).empty());

    EXPECT_TRUE(form->close());
    EXPECT_TRUE(groupEnds(group)) << "the driver outlived the window";
}

TEST_F(SyntaxCheckWindowTest, OpenDuringACheckShowsNoneOfTheOldTextsErrorsAndChecksTheNewText)
{
    create();
    // The report names the first line of the text it was made from; the driver waits for a go.
    writeDriverScript("first=$(head -n 1 input.j)\n"
                      "i=0; while [ ! -e go ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"
                      "printf 'h1\\nh2\\ninput.j:1:1: %s\\n' \"$first\" > output.tmp && mv output.tmp output.txt\n");
    folder.write("go", "");
    form->EditModel().loadFromBytes("first old\n");
    showAndActivate();
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(waitForErrorList());
    EXPECT_EQ(errorItems(), (QStringList{"Line 1:1: first old", "Syntax Check completed - 1 errors"}));

    std::filesystem::remove(folder.file("go"));
    form->EditModel().loadFromBytes("second old\n");
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(form->CheckSyntax->isActive());
    dialogs.openAnswers = {folder.write("new.j", "the new text\n")};
    form->Open1->trigger();
    EXPECT_EQ(form->errors->count(), 0) << "the old text's list goes at Open";
    EXPECT_TRUE(form->ErrorLines().empty()) << "and its red lines with it";

    folder.write("go", "");
    ASSERT_TRUE(waitUntil([&] { return form->errors->count() > 0; }));
    EXPECT_EQ(errorItems(), (QStringList{"Line 1:1: the new text", "Syntax Check completed - 1 errors"}));
}

TEST_F(SyntaxCheckWindowTest, AHundredThousandErrorsAreListedWithTheCountOfTheRest)
{
    create();
    writeDriverScript("{ printf 'h1\\nh2\\n'; seq 1 100005 | sed 's/^/input.j:/; s/$/: e/'; } > output.tmp\n"
                      "mv output.tmp output.txt\n");
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "line\n";
    form->EditModel().loadFromBytes(text);
    showAndActivate();
    form->SyntaxCheck1->trigger();
    ASSERT_TRUE(waitForErrorList());

    ASSERT_EQ(form->errors->count(), 100002);
    EXPECT_EQ(form->errors->itemText(0), "Line 1: e");
    EXPECT_EQ(form->errors->itemText(99999), "Line 100000: e");
    EXPECT_EQ(form->errors->itemText(100000), "... 5 more lines not listed");
    EXPECT_EQ(form->errors->itemText(100001), "Syntax Check completed - 100005 errors");
    EXPECT_EQ(form->ErrorLines().numbers().size(), 100005u);

    // The list still works as a list: its last lines come into view and a double-click jumps.
    form->errors->scrollToBottom();
    QTest::qWait(20);
    EXPECT_TRUE(form->errors->viewport()->rect().intersects(form->errors->itemRect(100001)));
    form->errors->scrollTo(form->errors->lines().index(9));
    const QRect tenth = form->errors->itemRect(9);
    QTest::mouseClick(form->errors->viewport(), Qt::LeftButton, {}, tenth.center());
    QTest::mouseDClick(form->errors->viewport(), Qt::LeftButton, {}, tenth.center());
    EXPECT_EQ(form->EditModel().caret(), (TextPos{10, 1}));
}

} // namespace
} // namespace qm::test
