// The Outline page, F12 and Ctrl+click, and Alt+Left/Alt+Right through the real main window.
#include "MainFormFixture.h"

#include "app/DocumentIndexer.h"
#include "app/OutlinePage.h"
#include "app/OutlineTreeModel.h"
#include "controls/Notebook.h"
#include "controls/PanelBar.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QToolTip>
#include <QTreeView>

namespace qm::test {
namespace {

const char *const kScript = "globals\n"                                                   // 1
                            "    integer count = 0\n"                                     // 2
                            "endglobals\n"                                                // 3
                            "function Helper takes integer n returns integer\n"           // 4
                            "    return n + count\n"                                      // 5
                            "endfunction\n"                                               // 6
                            "function Main takes nothing returns nothing\n"               // 7
                            "    local integer count = Helper(2)\n"                       // 8
                            "    call CreateUnit(Player(0), 'hfoo', 0, 0, 0)\n"           // 9
                            "    set count = Helper(count)\n"                             // 10
                            "endfunction\n";                                              // 11

// Each test gets the real main window, shown and active, with an empty script until open() loads
// one.
class NavigationWindowTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        create();
        showAndActivate();
    }

    void open(const std::string &text)
    {
        form->EditModel().loadFromBytes(text);
        // The outline and F12 read the index, which is rebuilt after the text changes rather than
        // at once, so every load and edit waits for it.
        waitForIndex();
    }

    void waitForIndex()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->Indexer().current(); }, 5000)) << "the index follows the text";
    }

    // Presses the panel bar's caption the way a user does, wherever the caption lies.
    void clickCaption(int index)
    {
        TPanelBar *bar = form->PanelBar2;
        // Clicks every second pixel along the bar and stops as soon as the wanted caption is
        // selected, so no later click selects another one; the assertion fails if no x reached it.
        for (int x = 1; x < bar->width() && bar->Selected() != index; x += 2)
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, 10));
        ASSERT_EQ(bar->Selected(), index);
    }

    OutlineTreeModel &outline() { return *form->Outline->model; }

    // The row of the outline entry whose label starts with the text.
    QModelIndex entryRow(const std::string &labelStart)
    {
        // Walks every group and then its entries and returns the first whose label starts with the
        // text. For example, "Main" matches "Main() returns nothing". If nothing matches, it
        // records a failure and returns an invalid index.
        for (int g = 0; g < outline().rowCount(); ++g)
            for (int e = 0; e < outline().rowCount(outline().groupIndex(g)); ++e) {
                const QModelIndex row = outline().entryIndex(g, e);
                if (outline().entryAt(row)->label.starts_with(labelStart))
                    return row;
            }
        ADD_FAILURE() << "no entry " << labelStart;
        return {};
    }

    // Keys go straight to the editor widget, where navigation keys such as F12 and Alt+arrows are
    // handled.
    void pressOnEditor(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(form->Edit, key, modifiers); }

    TextPos caret() { return form->EditModel().caret(); }
};

TEST_F(NavigationWindowTest, OutlineCaptionShowsTheTreeAndFunctionsBringsTheBrowserBackAsItWas)
{
    // A filter and a current row are set first, so the test can show that both survive switching
    // to Outline and back.
    form->fncsearch->setText("Unit");
    ASSERT_GT(form->fnc->count(), 0);
    form->fnc->setCurrentRow(0);

    clickCaption(1);
    EXPECT_EQ(form->RightHand->ActivePage(), "Outline");
    EXPECT_TRUE(form->Outline->tree->isVisible());
    EXPECT_FALSE(form->fnc->isVisible());

    clickCaption(0);
    EXPECT_EQ(form->RightHand->ActivePage(), "Functions");
    EXPECT_TRUE(form->fnc->isVisible());
    EXPECT_EQ(form->fncsearch->text(), "Unit");
    EXPECT_EQ(form->fnc->currentRow(), 0);
}

TEST_F(NavigationWindowTest, OutlineShowsGroupsInFileOrderAndFollowsEdits)
{
    open(kScript);
    clickCaption(1);
    const auto labels = [this](int group) {
        std::vector<std::string> result;
        for (const OutlineEntry &entry : outline().groups()[static_cast<std::size_t>(group)].entries)
            result.push_back(entry.label + " :" + std::to_string(entry.line));
        return result;
    };
    // Three groups are expected; group 0 holds the globals and group 2 the functions, and each
    // label is followed by its line.
    ASSERT_EQ(outline().rowCount(), 3);
    EXPECT_EQ(labels(0), std::vector<std::string>{"integer count :2"});
    EXPECT_EQ(labels(2), (std::vector<std::string>{"Helper(integer n) returns integer :4", "Main() returns nothing :7"}));

    // The user closes Globals, selects Main and scrolls; then edits the script.
    QTreeView *tree = form->Outline->tree;
    // The view state is set up before the edit: Globals collapsed and Main current. The inserted
    // comment line must then shift the functions from 4 and 7 to 5 and 8 while that view state
    // stays.
    tree->collapse(outline().groupIndex(0));
    tree->setCurrentIndex(entryRow("Main"));
    form->EditModel().setCaret({1, 1});
    form->EditModel().replaceSelection("// a comment line\n");
    waitForIndex();
    EXPECT_EQ(labels(2), (std::vector<std::string>{"Helper(integer n) returns integer :5", "Main() returns nothing :8"}))
        << "lines follow the edit";
    EXPECT_FALSE(tree->isExpanded(outline().groupIndex(0)));
    EXPECT_EQ(outline().entryAt(tree->currentIndex())->name, "Main");

    // A new function rebuilds the rows; the view keeps what the user set.
    form->EditModel().setCaret({12, 12}); // after the last endfunction
    form->EditModel().replaceSelection("\nfunction Added takes nothing returns nothing\nendfunction");
    waitForIndex();
    EXPECT_EQ(labels(2).size(), 3u);
    EXPECT_FALSE(tree->isExpanded(outline().groupIndex(0)));
    EXPECT_TRUE(tree->isExpanded(outline().groupIndex(2)));
    EXPECT_EQ(outline().entryAt(tree->currentIndex())->name, "Main");

    // An upper-case filter still leaves Added, and it removes Helper and Main from the functions
    // group.
    form->Outline->search->setText("ADD");
    EXPECT_EQ(labels(2), std::vector<std::string>{"Added() returns nothing :13"}) << "the filter ignores case";
}

TEST_F(NavigationWindowTest, EnterOnAnOutlineEntryJumpsThereAndAltLeftComesBack)
{
    open(kScript);
    clickCaption(1);
    // This caret is where Alt+Left must return after the jump.
    form->EditModel().setCaret({10, 5});
    QTreeView *tree = form->Outline->tree;
    tree->setFocus();
    tree->setCurrentIndex(entryRow("Helper"));
    QTest::keyClick(tree, Qt::Key_Return);
    // "function " takes columns 1 to 9, so the name Helper starts at column 10.
    EXPECT_EQ(caret(), (TextPos{4, 10})) << "the caret stands on the declaration's name";
    EXPECT_TRUE(form->Edit->hasFocus());

    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{10, 5}));
    pressOnEditor(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{4, 10}));

    const QRect row = tree->visualRect(entryRow("Main"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(caret(), (TextPos{7, 10}));
}

TEST_F(NavigationWindowTest, F12FollowsScopingAndAltLeftRetracesTheJumps)
{
    open(kScript);
    form->Edit->setFocus();
    form->EditModel().setCaret({10, 11}); // "count" in Main: the local
    pressOnEditor(Qt::Key_F12);
    EXPECT_EQ(caret(), (TextPos{8, 19}));
    form->EditModel().setCaret({5, 16}); // "count" in Helper: the global
    pressOnEditor(Qt::Key_F12);
    EXPECT_EQ(caret(), (TextPos{2, 13}));
    form->EditModel().setCaret({10, 17}); // the call of Helper
    pressOnEditor(Qt::Key_F12);
    EXPECT_EQ(caret(), (TextPos{4, 10}));

    // The history holds each jump's origin and target, so going back from the last target reaches
    // {10, 17}, then the earlier target {2, 13}, then its origin {5, 16}.
    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{10, 17}));
    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{2, 13}));
    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{5, 16}));
    pressOnEditor(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{2, 13}));
}

TEST_F(NavigationWindowTest, CtrlClickOnACallGoesToItsFunction)
{
    open(kScript);
    const QPoint onHelper = form->Edit->pixelOf({8, 29}) + QPoint(2, form->Edit->lineHeight() / 2);
    QTest::mouseClick(form->Edit->viewport(), Qt::LeftButton, Qt::ControlModifier, onHelper);
    EXPECT_EQ(caret(), (TextPos{4, 10}));
    // A Ctrl+click must not leave the selection that a plain click and drag could make.
    EXPECT_FALSE(form->EditModel().hasSelection());
    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{8, 29}));
}

TEST_F(NavigationWindowTest, LibraryNamesAreNamedAndNothingElseMoves)
{
    open(kScript);
    form->Edit->setFocus();
    form->EditModel().setCaret({9, 12});
    pressOnEditor(Qt::Key_F12);
    EXPECT_EQ(caret(), (TextPos{9, 12}));
    EXPECT_EQ(QToolTip::text(), "CreateUnit: native of the game library");

    for (const TextPos at : {TextPos{9, 6}, TextPos{9, 34}, TextPos{11, 1}}) { // keyword, rawcode, endfunction
        form->EditModel().setCaret(at);
        pressOnEditor(Qt::Key_F12);
        EXPECT_EQ(caret(), at);
    }
    // Placing the caret with setCaret adds nothing to the history, and none of the F12 presses
    // jumped.
    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{11, 1})) << "nothing was jumped, so there is nothing to go back to";
}

TEST_F(NavigationWindowTest, GoToLineIsAPlaceInTheHistory)
{
    open(kScript);
    form->Edit->setFocus();
    form->EditModel().setCaret({2, 3});
    // The queued answer gives the line and column the Go to line dialog returns.
    dialogs.lineAnswers.push_back("9:6");
    QTest::keyClick(form->Edit, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(caret(), (TextPos{9, 6}));
    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{2, 3}));
}

TEST_F(NavigationWindowTest, PlacesFollowLinesInsertedAboveThem)
{
    open(kScript);
    form->Edit->setFocus();
    form->EditModel().setCaret({10, 17});
    pressOnEditor(Qt::Key_F12);
    ASSERT_EQ(caret(), (TextPos{4, 10}));
    form->EditModel().setCaret({1, 1});
    form->EditModel().replaceSelection("// one\n// two\n");
    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{6, 10})) << "first back to the jump's target, which moved down with its text";
    pressOnEditor(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(caret(), (TextPos{12, 17}));
    pressOnEditor(Qt::Key_Right, Qt::AltModifier);
    pressOnEditor(Qt::Key_Right, Qt::AltModifier);
    // Back was first pressed with the caret just after the inserted text, at {3, 1}, and that
    // place was recorded as the end of the history.
    EXPECT_EQ(caret(), (TextPos{3, 1})) << "and forward again to where Back was pressed";
}

} // namespace
} // namespace qm::test
