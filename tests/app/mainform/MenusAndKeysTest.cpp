// The main menu and the popup menu item by item, keys going to the main menu's shortcuts first, Quit, and the focus order.
#include "MainFormFixture.h"

#include "app/MenuKeySequence.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

namespace qm {
namespace {

using test::MainFormFixture;

// Records the keys that reach a widget, leaving out the modifier keys pressed on their own.
class KeyRecorder : public QObject {
public:
    // Key codes in the order their presses arrived.
    std::vector<int> keys;

protected:
    // Returns false, so every event still reaches the widget; the filter only records.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Modifier presses are dropped, so the empty check below counts only the main keys O,
            // F8 and F6.
            if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt)
                keys.push_back(key);
        }
        return false;
    }
};

class MenusAndKeysTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        create();
        showAndActivate();
    }

    // The four controls in their Tab order. next and previous below wrap around it.
    std::vector<QWidget *> focusOrder() const { return {form->fnc, form->fncsearch, form->Edit, form->errors}; }
};

TEST_F(MenusAndKeysTest, MainMenuItemsHaveTheirCaptionsShortcutsMarksAndVisibility)
{
    const struct {
        QAction *item;
        const char *caption;
        TShortCut shortcut;
        bool checked;
        bool visible;
    } cases[] = {
        {form->New1, "&New", 0, false, true},
        {form->Open1, "&Open", 16463, false, true},
        {form->Save1, "&Save", 16467, false, true},
        {form->Saveas1, "Save &as", 16507, false, true},
        {form->Quit1, "&Quit", 32883, false, true},
        {form->Cut2, "&Cut", 0, false, true},
        {form->Copy2, "&Copy", 0, false, true},
        {form->Paste2, "&Paste", 0, false, true},
        {form->GoToDefinition1, "Go to &Definition", 123, false, true},
        {form->Back1, "&Back", 32805, false, true},
        {form->Forward1, "&Forward", 32807, false, true},
        {form->SyntaxCheck1, "&Syntax Check", 117, false, true},
        {form->AutoSyntaxCheck1, "&Auto Syntax Check", 0, true, true},
        {form->SyntaxErrorHighlight1, "Syntax Error Highlight", 0, true, true},
        {form->idyCode1, "&Tidy Code", 119, false, true},
        {form->About1, "&About", 0, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.item->text(), c.caption);
        // The stored numbers map to keys as the last test of this file shows, for example 16463 as
        // Ctrl+O and 32883 as Alt+F4. A value of 0 gives an empty sequence, so those items have no
        // key.
        EXPECT_EQ(c.item->shortcut(), keySequenceOf(c.shortcut));
        // Only AutoSyntaxCheck1 and SyntaxErrorHighlight1 start checked.
        EXPECT_EQ(c.item->isChecked(), c.checked);
        EXPECT_EQ(c.item->isVisible(), c.visible);
    }
    EXPECT_TRUE(form->N2->isSeparator());
    EXPECT_TRUE(form->N2->isVisible());

    std::vector<std::pair<TShortCut, QAction *>> expectedShortcuts{
        {16463, form->Open1}, {16467, form->Save1}, {16507, form->Saveas1}, {32883, form->Quit1},
        // Find, Find Next, Find Previous, Replace, Go to Line: after the specified items, no key reused.
        {16454, form->Find1}, {114, form->FindNext1}, {8306, form->FindPrevious1}, {16456, form->Replace1},
        {16455, form->GotoLine1},
        {123, form->GoToDefinition1}, {32805, form->Back1}, {32807, form->Forward1},
        {117, form->SyntaxCheck1}, {119, form->idyCode1}};
    // MenuShortcuts holds one pair per item with a key, in this order; New1 and the clipboard
    // items are absent because their value is 0.
    EXPECT_EQ(form->MenuShortcuts(), expectedShortcuts);
}

TEST_F(MenusAndKeysTest, MenusHoldTheirItemsInOrderAndToolsShowsFourAfterASeparator)
{
    // Collects the titles of the menus on a menu bar, in bar order.
    const auto titles = [](QMenuBar *bar) {
        std::vector<QString> result;
        for (QAction *menu : bar->actions())
            result.push_back(menu->text());
        return result;
    };
    EXPECT_EQ(titles(form->MainMenu1), (std::vector<QString>{"&File", "&Edit", "&Tools", "&Help"}));
    // File's own items come first, in this order; items added later follow them.
    EXPECT_EQ(form->File1->actions().mid(0, 5),
              (QList<QAction *>{form->New1, form->Open1, form->Save1, form->Saveas1, form->Quit1}));
    // The specified items come first; the find items after them are checked with the find bar, the
    // name help's items with the name help.
    EXPECT_EQ(form->Edit1->actions().mid(0, 3), (QList<QAction *>{form->Cut2, form->Copy2, form->Paste2}));
    // The navigation items close the menu, after a separator.
    const QList<QAction *> edit = form->Edit1->actions();
    // The last four entries of Edit: the N3 separator and the three navigation items.
    EXPECT_EQ(edit.mid(edit.size() - 4), (QList<QAction *>{form->N3, form->GoToDefinition1, form->Back1, form->Forward1}));
    EXPECT_EQ(form->ools1->actions().mid(0, 5), (QList<QAction *>{form->SyntaxCheck1, form->AutoSyntaxCheck1,
                                                                  form->SyntaxErrorHighlight1, form->N2, form->idyCode1}));
    const QList<QAction *> tools = form->ools1->actions().mid(0, 5);
    // Counts the visible entries among Tools' first five; all five count, N2 included.
    const auto shown = std::count_if(tools.begin(), tools.end(), [](QAction *item) { return item->isVisible(); });
    EXPECT_EQ(shown, 5); // four items and the separator
    EXPECT_EQ(form->Help1->actions(), QList<QAction *>{form->About1});
}

TEST_F(MenusAndKeysTest, PopupMenuHoldsInsertASeparatorAndTheClipboardItems)
{
    // A submenu shows up in its parent's action list through its menuAction, so Insert1 is
    // compared that way.
    EXPECT_EQ(form->PopupMenu1->actions(), (QList<QAction *>{form->Insert1->menuAction(), form->N1, form->Cut1,
                                                              form->Copy1, form->Paste1}));
    EXPECT_EQ(form->Insert1->title(), "&Insert");
    EXPECT_TRUE(form->N1->isSeparator());
    EXPECT_EQ(form->Insert1->actions(), (QList<QAction *>{form->Function1, form->Loop1, form->If1, form->ManyIfs1}));
    const std::vector<std::pair<QAction *, const char *>> captions{
        {form->Function1, "Function"}, {form->Loop1, "Loop"},   {form->If1, "If"},
        {form->ManyIfs1, "Many If's"}, {form->Cut1, "&Cut"},    {form->Copy1, "&Copy"},
        {form->Paste1, "&Paste"}};
    for (const auto &[item, caption] : captions)
        EXPECT_EQ(item->text(), caption);
}

TEST_F(MenusAndKeysTest, MenuShortcutsWorkWhicheverControlHasTheFocus)
{
    // The spy proves F6 triggered SyntaxCheck1 once from each control.
    QSignalSpy checks(form->SyntaxCheck1, &QAction::triggered);
    int expectedOpen = 0;
    int expectedSave = 0;
    for (QWidget *control : focusOrder()) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus();
        // A nullopt answer cancels the open dialog, so nothing is loaded. openDialogs counts how
        // many times the dialog was shown.
        dialogs.openAnswers = {std::nullopt};
        QTest::keyClick(control, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(dialogs.openDialogs, ++expectedOpen);
        // Ctrl+S on the untitled document and Ctrl+F12 both show the save dialog, so two
        // cancelling answers are queued and the count rises by two.
        dialogs.saveAnswers = {std::nullopt, std::nullopt};
        QTest::keyClick(control, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_F12, Qt::ControlModifier);
        expectedSave += 2;
        EXPECT_EQ(dialogs.saveDialogs, expectedSave);
        QTest::keyClick(control, Qt::Key_F6);
    }
    // Four checks, one F6 per control in focusOrder.
    EXPECT_EQ(checks.count(), 4);
}

TEST_F(MenusAndKeysTest, MenuKeysGoNoFurtherAndOtherKeysReachTheFocusedControl)
{
    KeyRecorder recorder;
    form->fncsearch->installEventFilter(&recorder);
    form->fncsearch->setFocus();
    dialogs.openAnswers = {std::nullopt};
    QTest::keyClick(form->fncsearch, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(form->fncsearch, Qt::Key_F8); // Tidy Code's key, on an empty document: nothing to tidy
    QTest::keyClick(form->fncsearch, Qt::Key_F6);
    // Ctrl+O, F8 and F6 were all taken by main-menu shortcuts, so none of them reached the search
    // box.
    EXPECT_TRUE(recorder.keys.empty());

    QTest::keyClicks(form->fncsearch, "unit");
    EXPECT_EQ(form->fncsearch->text(), "unit");
    // The four letters of "unit" are not shortcuts, so each one reaches the box and is typed into
    // it.
    EXPECT_EQ(recorder.keys.size(), 4u);
}

// F8 is Tidy Code's key; on a line that needs no tidying it changes nothing, from whichever control.
TEST_F(MenusAndKeysTest, F8OnATidyLineChangesNothingAnywhere)
{
    // The one-line document "a" gives F8 a line that needs no tidying.
    form->EditModel().typeChar('a');
    for (QWidget *control : focusOrder()) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F8);
    }
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(form->EditModel().line(1), "a");
    EXPECT_TRUE(form->fncsearch->text().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

// Quit and its key Alt+F4 close the window through the same question as the close button.
TEST_F(MenusAndKeysTest, QuitAndAltF4CloseThroughTheUnsavedChangesQuestion)
{
    form->EditModel().typeChar('a');
    dialogs.yesNoAnswers = {true};
    dialogs.saveAnswers = {std::nullopt}; // Yes, then the save dialog cancelled: the window stays
    // Alt+F4 is sent to fnc to show the key works from a control other than the editor. Yes with a
    // cancelled save keeps the window open.
    QTest::keyClick(form->fnc, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(dialogs.questions.size(), 1u);

    dialogs.yesNoAnswers = {false};
    // No discards the change, so Quit closes the window after asking a second time.
    form->Quit1->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

TEST_F(MenusAndKeysTest, FocusStartsInTheFunctionListAndTabCyclesFourControls)
{
    EXPECT_EQ(QApplication::focusWidget(), form->fnc);
    // fnc has the focus at start, so typing "ab" leaves the editor empty.
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_EQ(form->EditModel().lineCount(), 0) << "typing reaches the editor only once it has the focus";
    const auto order = focusOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget *from = order[i];
        // Wraps both ways: from errors (i = 3) Tab goes to order[0], fnc, and from fnc Backtab
        // goes to order[3], errors.
        QWidget *next = order[(i + 1) % order.size()];
        QWidget *previous = order[(i + order.size() - 1) % order.size()];
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << i;
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), previous) << i;
    }
    // Tab pressed while the editor had the focus moved the focus instead of inserting text.
    EXPECT_EQ(form->EditModel().lineCount(), 0) << "Tab in the editor inserts nothing";
}

TEST(MenuKeySequence, MenusShowTheirShortcutValuesAsKeySequences)
{
    const struct {
        TShortCut value;
        const char *shown;
    } cases[] = {
        {16463, "Ctrl+O"}, {16467, "Ctrl+S"}, {16507, "Ctrl+F12"}, {32883, "Alt+F4"},
        {117, "F6"},       {119, "F8"},       {16441, "Ctrl+9"},   {24613, "Ctrl+Shift+Left"},
        {8224, "Shift+Space"}, {9, "Tab"},    {13, "Return"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keySequenceOf(c.value).toString(QKeySequence::PortableText), c.shown) << c.value;
    EXPECT_TRUE(keySequenceOf(0).isEmpty());
    EXPECT_TRUE(keySequenceOf(shortcut(0xFF)).isEmpty()) << "a code no key has";
}

} // namespace
} // namespace qm
