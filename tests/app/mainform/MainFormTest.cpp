// The main window: start with and without Func.dat, the stored layout, splitters and the search row, and the document commands reached through the window.
#include "MainFormFixture.h"

#include "app/Splitter.h"
#include "controls/Notebook.h"
#include "controls/Panel.h"
#include "controls/PanelBar.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"
#include "highlight/SynHighlighterGoodGeneral.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>

namespace qm {
namespace {

using test::MainFormFixture;
using test::TempFolder;

std::vector<std::string> listItems(const QListWidget *list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->item(i)->text().toStdString());
    return items;
}

// ---- Start ----

using MainFormStartTest = MainFormFixture;

// The text mixes \n, \r\n and a lone \r as line ends, and each one splits a line, so five items
// come out. The empty second line and the repeated CreateUnit stay where they are.
TEST_F(MainFormStartTest, LoadsFuncDatAndNamesTheDocumentUntitled)
{
    create("CreateUnit\n\nKillUnit\r\nCreateUnit\rAbs"); // an empty line and a duplicate are kept
    EXPECT_TRUE(dialogs.errors.empty());
    const std::vector<std::string> expected{"CreateUnit", "", "KillUnit", "CreateUnit", "Abs"};
    EXPECT_EQ(form->FunctionList.items(), expected);
    // The fnc list box must show exactly what FunctionList holds, so the widget is filled from the
    // loaded items unchanged.
    EXPECT_EQ(listItems(form->fnc), expected);
    // With Func.dat present the window starts on a document named "Untitled". The window title and
    // the editor bar caption both add that name after their fixed prefix.
    EXPECT_EQ(form->FileName(), "Untitled");
    EXPECT_EQ(form->windowTitle(), "Quillmere - Untitled");
    EXPECT_EQ(form->PanelBar1->Caption(), "Editor - Untitled");
    EXPECT_FALSE(form->EditModel().modified());
    EXPECT_TRUE(form->ErrorLines().empty());
    EXPECT_TRUE(form->ReportLines().empty());
}

TEST_F(MainFormStartTest, WithoutFuncDatShowsOneErrorAndOpensNameless)
{
    // nullopt skips writing Func.dat, so the window is built over a folder without it.
    create(std::nullopt);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // The path and the file name are joined with nothing between them, so folder() must already
    // end with a separator.
    EXPECT_EQ(dialogs.errors[0], "Cannot open file " + folder.folder() + "Func.dat");
    EXPECT_EQ(form->fnc->count(), 0);
    EXPECT_TRUE(form->FunctionList.empty());
    // Here the document name is empty. Both captions below then drop the " - name" part entirely
    // instead of ending in a dash.
    EXPECT_EQ(form->FileName(), "");
    EXPECT_EQ(form->windowTitle(), "Quillmere");
    EXPECT_EQ(form->PanelBar1->Caption(), "Editor");
    // The failed load only shows an error. Creation still goes on to start the periodic timer.
    EXPECT_TRUE(form->Timer1->isActive()) << "the window works on";

    // The nameless document: the question names nothing, and Save as leaves the state.
    form->EditModel().typeChar('a');
    // No discards the typed character. The question is built from the empty name, which is why
    // nothing sits between "to" and "?". After New the document is Untitled.
    dialogs.yesNoAnswers = {false};
    form->New1->trigger();
    EXPECT_EQ(dialogs.questions.back(), "Do you want to save changes to ?");
    EXPECT_EQ(form->windowTitle(), "Quillmere - Untitled");
}

TEST_F(MainFormStartTest, TimersHaveTheirIntervalsAndOnlyTimer1Runs)
{
    create();
    // Timer1 is created running with a 5000 ms interval. CheckSyntax has its 500 ms interval set
    // but is not running after creation.
    EXPECT_EQ(form->Timer1->interval(), 5000);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->CheckSyntax->interval(), 500);
    EXPECT_FALSE(form->CheckSyntax->isActive());
}

// ---- Layout ----

class MainFormLayoutTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        // Every layout test needs a shown, active window, so the widgets have the geometry they
        // get on screen rather than their unshown sizes.
        create();
        showAndActivate();
    }

    // A widget's rectangle in the coordinates of the window's client area (below the menu).
    QRect inClient(const QWidget *widget) const
    {
        // Maps the widget's origin into the central widget. Widgets nested at different depths are
        // then all compared in the same client coordinates.
        return {widget->mapTo(form->centralWidget(), QPoint(0, 0)), widget->size()};
    }
};

TEST_F(MainFormLayoutTest, PanesSitWhereTheStoredLayoutPutsThem)
{
    // Across, Panel2 672 + Splitter1 5 + Panel1 185 = 862. Down the left pane, PanelBar1 20 + Edit
    // 392 + Splitter3 5 + Panel5 169 = 586. Below, fnc starts at 20 + 41 = 61, and the search box
    // is 185 - 64 = 121 wide. Panel6 sits 1 pixel inside Panel5 on each side, and errors is Panel6
    // less the 20-pixel bar.
    EXPECT_EQ(form->centralWidget()->size(), QSize(862, 586));
    const struct {
        const char *name;
        const QWidget *widget;
        QRect rect;
    } cases[] = {
        {"Panel2", form->Panel2, {0, 0, 672, 586}},
        {"Splitter1", form->Splitter1, {672, 0, 5, 586}},
        {"Panel1", form->Panel1, {677, 0, 185, 586}},
        {"PanelBar2", form->PanelBar2, {677, 0, 185, 20}},
        {"RightHand", form->RightHand, {677, 20, 185, 566}},
        {"Panel3", form->Panel3, {677, 20, 185, 41}},
        {"Label1", form->Label1, {677 + 8, 20 + 12, form->Label1->width(), form->Label1->height()}},
        {"fncsearch", form->fncsearch, {677 + 56, 20 + 8, 121, 21}},
        {"fnc", form->fnc, {677, 61, 185, 525}},
        {"PanelBar1", form->PanelBar1, {0, 0, 672, 20}},
        {"Edit", form->Edit, {0, 20, 672, 392}},
        {"Splitter3", form->Splitter3, {0, 412, 672, 5}},
        {"Panel5", form->Panel5, {0, 417, 672, 169}},
        {"Panel6", form->Panel6, {1, 418, 670, 167}}, // inside the raised bevel
        {"PanelBar3", form->PanelBar3, {1, 418, 670, 20}},
        {"errors", form->errors, {1, 438, 670, 147}},
    };
    // Each rectangle is taken in client coordinates, and the widget's name is printed on a
    // mismatch.
    for (const auto &c : cases)
        EXPECT_EQ(inClient(c.widget), c.rect) << c.name;
}

TEST_F(MainFormLayoutTest, ComponentsCarryTheirStoredSettings)
{
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(form->Label1->text(), "Search:");
    EXPECT_EQ(form->PanelBar2->Captions().items(), (std::vector<std::string>{"Functions", "Outline"}));
    EXPECT_EQ(form->PanelBar2->Caption(), "Functions");
    EXPECT_EQ(form->PanelBar2->Selected(), 0);
    EXPECT_EQ(form->PanelBar2->Notebook(), form->RightHand);
    EXPECT_EQ(form->PanelBar3->Caption(), "Syntax Check");
    EXPECT_EQ(form->RightHand->Pages(), (std::vector<std::string>{"Functions", "Outline", "GUI to Jass"}));
    EXPECT_EQ(form->RightHand->PageIndex(), 0);
    EXPECT_FALSE(form->TreeView1->isVisible()) << "the GUI to Jass page is never shown";
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(form->TreeView1->indentation(), 19);
    EXPECT_EQ(form->TreeView1->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(form->errors->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(form->errors->palette().color(QPalette::Base), QColor(0xE9, 0xEB, 0xEF));
    EXPECT_EQ(form->Panel5->BevelOuter(), TBevelCut::bvRaised);
    EXPECT_EQ(form->Panel1->BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(form->Splitter1->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(form->Splitter3->cursor().shape(), Qt::SizeVerCursor);
    EXPECT_EQ(form->Edit->PopupMenu(), form->PopupMenu1);
    EXPECT_EQ(form->Edit->highlighter(), form->SynGoodGeneralSyn1.get());

    // A line is put into the error box so it has a row to measure. Both lists are expected to use
    // 13-pixel rows.
    form->errors->setLines({"Line 3: error"}, -1);
    EXPECT_EQ(form->fnc->visualItemRect(form->fnc->item(0)).height(), 13);
    EXPECT_EQ(form->errors->itemRect(0).height(), 13);
}

TEST_F(MainFormLayoutTest, TheWindowIsCentredWhenFirstShown)
{
    // The frame is not known before the window is first shown, so its few pixels may shift the centre.
    const QRect desktop = form->screen()->availableGeometry();
    // The 8-pixel tolerance allows for the frame, which the comment above says is unknown until
    // the first show.
    const QPoint centre = form->geometry().center();
    EXPECT_NEAR(centre.x(), desktop.center().x(), 8);
    EXPECT_NEAR(centre.y(), desktop.center().y(), 8);
}

TEST_F(MainFormLayoutTest, DraggingSplitter1ResizesTheRightPaneAndTheSearchBoxFollows)
{
    // Dragging right by 50 takes width from the right pane: 185 - 50 = 135. The box then gets 135
    // - 64 = 71 at x 56, so its right edge is at 127, 8 pixels short of 135.
    drag(form->Splitter1, 50, 0);
    EXPECT_EQ(form->Panel1->width(), 135);
    EXPECT_EQ(form->fncsearch->geometry(), QRect(56, 8, 71, 21)) << "8 pixels right margin, left edge at 56";

    // From 135, a drag left by 200 gives 335, and the box follows with 335 - 64 = 271.
    drag(form->Splitter1, -200, 0);
    EXPECT_EQ(form->Panel1->width(), 335);
    EXPECT_EQ(form->fncsearch->width(), 335 - 64);
}

TEST_F(MainFormLayoutTest, SplittersKeepThirtyPixelsAndSnapShut)
{
    // A pane left below 30 pixels snaps to 0 instead of staying at 29. The search row is then
    // narrower than 64, so the box gets width 0.
    drag(form->Splitter1, 156, 0); // 185 - 156 = 29: below the minimum
    EXPECT_EQ(form->Panel1->width(), 0);
    EXPECT_EQ(form->fncsearch->width(), 0) << "a row narrower than 64 pixels leaves no room for the box";

    // From the closed state a 40-pixel drag reopens the pane at 40, which is above the minimum.
    drag(form->Splitter1, -40, 0); // and open again
    EXPECT_EQ(form->Panel1->width(), 40);

    // An overlong drag is clamped so the pane on the other side keeps exactly 30 pixels instead of
    // snapping shut.
    drag(form->Splitter1, -2000, 0); // the editor pane keeps 30 pixels
    EXPECT_EQ(form->Panel2->width(), 30);

    // Same rule vertically: 169 - 140 = 29 snaps Panel5 to 0, a 100-pixel drag reopens it at 100,
    // and the editor keeps 30.
    drag(form->Splitter3, 0, 140); // 169 - 140 = 29
    EXPECT_EQ(form->Panel5->height(), 0);
    drag(form->Splitter3, 0, -100);
    EXPECT_EQ(form->Panel5->height(), 100);
    drag(form->Splitter3, 0, -2000); // the editor keeps 30 pixels
    EXPECT_EQ(form->Edit->height(), 30);
}

TEST_F(MainFormLayoutTest, Panel3ResizeGivesTheSearchBoxTheRowLess64Pixels)
{
    const struct {
        int rowWidth;
        int boxWidth;
    } cases[] = {{185, 121}, {300, 236}, {65, 1}, {64, 0}, {10, 0}};
    for (const auto &c : cases) {
        // The fixed width plus resize set the row width directly. Panel3Resize is then called by
        // hand so the result does not depend on a resize event arriving.
        form->Panel3->setFixedWidth(c.rowWidth);
        form->Panel3->resize(c.rowWidth, 41);
        form->Panel3Resize();
        EXPECT_EQ(form->fncsearch->width(), c.boxWidth) << c.rowWidth;
        EXPECT_EQ(form->fncsearch->x(), 56);
    }
}

// ---- Document commands through the window ----

using MainFormCommandsTest = MainFormFixture;

TEST_F(MainFormCommandsTest, OpenThroughTheMenuLoadsAndSetsBothCaptions)
{
    create();
    const std::string path = folder.write("war3map.j", "globals\nendglobals\n");
    dialogs.openAnswers = {path};
    form->Open1->trigger();
    // FileName keeps the full path, while both captions below show only the file-name part.
    EXPECT_EQ(form->FileName(), path);
    // The two lines come from "globals\nendglobals\n"; the final newline does not add a third
    // line.
    EXPECT_EQ(form->EditModel().lineCount(), 2);
    EXPECT_EQ(form->windowTitle(), "Quillmere - war3map.j");
    EXPECT_EQ(form->PanelBar1->Caption(), "Editor - war3map.j");
}

TEST_F(MainFormCommandsTest, ACommandsErrorReachesTheErrorBoxAndTheWindowGoesOn)
{
    create();
    // file() only builds the path; nothing is written there, so the open must fail.
    const std::string missing = folder.file("missing.j");
    dialogs.openAnswers = {missing};
    form->Open1->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], "Cannot open file " + missing);
    // The failed open leaves the document as it was. The next Open succeeds, which shows the
    // window keeps taking commands after an error.
    EXPECT_EQ(form->FileName(), "Untitled");

    const std::string path = folder.write("ok.j", "x\n");
    dialogs.openAnswers = {path};
    form->Open1->trigger();
    EXPECT_EQ(form->FileName(), path);
}

TEST_F(MainFormCommandsTest, ClipboardItemsActOnTheEditorWhateverHasTheFocus)
{
    create();
    showAndActivate();
    MemoryClipboard clipboard;
    EditorModel &editor = form->EditModel();
    // With the memory clipboard in place, the test reads back what Cut and Copy stored through
    // entries().
    editor.setClipboard(&clipboard);
    for (char c : std::string("call f()"))
        editor.typeChar(c);
    // Focus and a full selection go to the search box to show that Cut acts on the editor, not on
    // the focused line edit.
    form->fncsearch->setFocus();
    form->fncsearch->setText("search");
    form->fncsearch->selectAll();

    form->Cut2->trigger();
    EXPECT_EQ(form->fncsearch->text(), "search");
    EXPECT_FALSE(clipboard.entries().has_value()) << "no selection in the editor: nothing happens";

    editor.setSelection({1, 1}, {1, 5});
    form->Cut2->trigger();
    EXPECT_EQ(editor.line(1), " f()");
    EXPECT_EQ(form->fncsearch->text(), "search");
    // Paste1 belongs to the popup menu, while Cut2 is the main menu's. Pasting puts "call" back at
    // the caret.
    form->Paste1->trigger(); // the popup twin runs the same handler
    EXPECT_EQ(editor.line(1), "call f()");
    // Columns 6 to 7 cover only the "f" of "call f()".
    editor.setSelection({1, 6}, {1, 7});
    form->Copy1->trigger();
    EXPECT_EQ(clipboard.entries()->plainText, "f");
}

TEST_F(MainFormCommandsTest, TheCloseButtonAsksAboutUnsavedChanges)
{
    create();
    showAndActivate();
    form->EditModel().typeChar('x');
    const std::string path = folder.file("saved.j");
    dialogs.yesNoAnswers = {true};
    dialogs.saveAnswers = {path};
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Do you want to save changes to Untitled?"});
    // The saved file holds "x\r\n", so a save ends each line with CR LF.
    EXPECT_EQ(TempFolder::read(path), "x\r\n");
}

TEST_F(MainFormCommandsTest, ClosingStaysOpenWhenTheSaveIsCancelledOrFails)
{
    create();
    showAndActivate();
    form->EditModel().typeChar('x');
    // Two rounds follow. In the first, Yes is followed by a cancelled save dialog. In the second,
    // Yes is followed by a path in a folder that does not exist.
    dialogs.yesNoAnswers = {true, true};
    dialogs.saveAnswers = {std::nullopt, folder.file("no/such/folder.j")};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    // Only the failed write reports an error; cancelling the save dialog shows none.
    EXPECT_EQ(dialogs.errors.size(), 1u) << "the failed save is reported";
}

TEST_F(MainFormCommandsTest, AboutShowsTheAboutBoxModally)
{
    create();
    QDialog about;
    form->SetAboutForm(&about);
    bool shownModal = false;
    // The zero-delay timer can only fire while an event loop runs inside About1's handler. So
    // shownModal becomes true only if the box is shown modally, and reject() ends that loop so
    // trigger() returns.
    QTimer::singleShot(0, &about, [&] {
        shownModal = about.isVisible() && about.isModal();
        about.reject();
    });
    form->About1->trigger();
    EXPECT_TRUE(shownModal);
}

} // namespace
} // namespace qm
