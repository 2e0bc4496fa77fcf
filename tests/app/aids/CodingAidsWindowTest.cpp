// The coding aids in the main window: the browser's search and double-click, the Insert menu with Many If's, Ctrl+Space and Shift+Space.
#include "MainFormFixture.h"

#include "editor/completion/SynAutoComplete.h"
#include "editor/completion/SynCompletionProposal.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

#include <functional>

namespace qm {
namespace {

using test::MainFormFixture;
using Lines = std::vector<std::string>;

// The browser's entries, passed to create() by SetUp. The tests rely on the blank fifth entry, the
// one entry with a space ("DisplayText ToPlayer") and the repeated CreateUnit. The list keeps both
// CreateUnit copies, so searching "unit" shows four rows.
constexpr char kFuncDat[] = "CreateUnit\nKillUnit\nUNITID\nAbs\n\nDisplayText ToPlayer\nCreateUnit\n";

// Each test gets a fresh window built over kFuncDat. The helpers read the window's widgets, so
// they check what is shown rather than the model alone.
class CodingAidsWindowTest : public MainFormFixture {
protected:
    void SetUp() override { create(std::string(kFuncDat)); }

    EditorModel &document() { return form->EditModel(); }
    // The caret is set after loading, so the position refers to the new lines. TextPos is {line,
    // column}, both counted from 1. For example, {1, 2} in "x" is just after the x.
    void load(const std::string &text, TextPos caret)
    {
        document().loadFromBytes(text);
        document().setCaret(caret);
    }
    Lines lines() const
    {
        Lines text;
        for (int line = 1; line <= form->Edit->lineCount(); ++line)
            text.emplace_back(form->Edit->lineText(line));
        return text;
    }
    Lines listed() const
    {
        Lines items;
        for (int row = 0; row < form->fnc->count(); ++row)
            items.push_back(form->fnc->item(row)->text().toStdString());
        return items;
    }
    // As a user's double-click arrives: the first click selects the entry under the mouse, then the
    // list's double-click event follows.
    void doubleClickAt(QPoint point)
    {
        QWidget *viewport = form->fnc->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(point), QPointF(viewport->mapToGlobal(point)),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &doubleClick);
    }
    // Aims at the centre of the row's visual rectangle. The row must be laid out in view, which is
    // why these tests call showAndActivate() first.
    void doubleClickEntry(int row) { doubleClickAt(form->fnc->visualItemRect(form->fnc->item(row)).center()); }
    // A key as the desktop sends it to the window, which hands it to the focused control or the open list.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sending the key to the window handle lets the window's own routing pick the target. This
        // is how keys reach the completion list while it is open.
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
    // The window is activated before setFocus(), because focus only takes hold in the active
    // window. A failed ASSERT here ends only this helper.
    void focusEditor()
    {
        showAndActivate();
        form->Edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), form->Edit);
    }
    bool listShown() const
    {
        // Form() is checked for null first, because there may be no list window before the first
        // popup.
        return form->SynCompletionProposal1->Form() && form->SynCompletionProposal1->Form()->isVisible();
    }
};

// ---- Function browser ----

TEST_F(CodingAidsWindowTest, EachSearchChangeRefillsTheListOnceAndLeavesNothingSelected)
{
    // Each refill inserts rows, so counting rowsInserted counts refills. A row is made current
    // first so the test can see that the refill clears it.
    QSignalSpy refills(form->fnc->model(), &QAbstractItemModel::rowsInserted);
    form->fnc->setCurrentRow(1);
    QTest::keyClicks(form->fncsearch, "unit");
    EXPECT_EQ(refills.count(), 4); // one per typed character
    EXPECT_EQ(listed(), (Lines{"CreateUnit", "KillUnit", "UNITID", "CreateUnit"}));
    EXPECT_TRUE(form->fnc->selectedItems().isEmpty());
    EXPECT_EQ(form->fnc->currentRow(), -1);

    struct Search {
        QString text;
        Lines shown;
    };
    // Matching ignores case and looks for the search text anywhere in an entry: "ABS" finds "Abs".
    // "unit " fails on its trailing space, and an empty search brings back all seven entries,
    // blank included.
    const Search searches[] = {
        {"", {"CreateUnit", "KillUnit", "UNITID", "Abs", "", "DisplayText ToPlayer", "CreateUnit"}},
        {" ", {"DisplayText ToPlayer"}},
        {"unit ", {}},
        {"ABS", {"Abs"}},
    };
    for (const Search &search : searches) {
        form->fnc->setCurrentRow(0);
        refills.clear();
        form->fncsearch->setText(search.text);
        EXPECT_EQ(listed(), search.shown) << '"' << search.text.toStdString() << '"';
        // At most one refill, not exactly one: a refill that finds no rows ("unit ") inserts
        // nothing, so the spy sees no signal.
        EXPECT_LE(refills.count(), 1) << '"' << search.text.toStdString() << '"';
        EXPECT_TRUE(form->fnc->selectedItems().isEmpty()) << '"' << search.text.toStdString() << '"';
    }
}

// Row 1 is KillUnit. "call KillUnit()" has 15 characters, so inserting it at column 2 leaves the
// caret at 2 + 15 = 17. A single undo also restores the unmodified flag.
TEST_F(CodingAidsWindowTest, DoubleClickInsertsACallAtTheCaretAndTheFocusStaysInTheList)
{
    showAndActivate();
    load("x\n", {1, 2});
    form->fnc->setFocus();
    doubleClickEntry(1);
    EXPECT_EQ(lines(), Lines{"xcall KillUnit()"});
    EXPECT_EQ(form->Edit->caretPos(), (TextPos{1, 17}));
    EXPECT_TRUE(document().modified());
    EXPECT_EQ(QApplication::focusWidget(), form->fnc);

    document().undo();
    EXPECT_EQ(lines(), Lines{"x"});
    EXPECT_FALSE(document().modified());
}

TEST_F(CodingAidsWindowTest, DoubleClickKeepsAMultiLineSelectionAndCallsAfterIt)
{
    showAndActivate();
    load("set a = 1  \nset b = 2\n", {1, 1});
    document().setSelection({1, 1}, {2, 6});
    doubleClickEntry(0);
    EXPECT_EQ(lines(), (Lines{"set a = 1", "set bcall CreateUnit() = 2"}));
    EXPECT_EQ(form->Edit->caretPos(), (TextPos{2, 23}));
    EXPECT_FALSE(form->Edit->hasSelection());

    document().undo(); // one step puts back the trimmed blanks and the selection
    EXPECT_EQ(lines(), (Lines{"set a = 1  ", "set b = 2"}));
    // The restored selection reads back with "\r\n" between its lines.
    EXPECT_EQ(form->Edit->selectedText(), "set a = 1  \r\nset b");
}

TEST_F(CodingAidsWindowTest, DoubleClickWithNoEntrySelectedInsertsNothing)
{
    showAndActivate();
    load("x\n", {1, 2});
    form->fncsearch->setText("Abs");
    ASSERT_EQ(listed(), Lines{"Abs"});
    doubleClickAt(QPoint(20, form->fnc->viewport()->height() - 5)); // below the only entry: nothing gets selected
    EXPECT_EQ(lines(), Lines{"x"});
    EXPECT_FALSE(document().modified());
}

// ---- Insert menu ----

TEST_F(CodingAidsWindowTest, InsertItemsPutTheirTemplatesAfterTheSelectionAsOneUndoStep)
{
    struct Case {
        const char *name;
        std::function<QAction *()> item;
        std::string text;
        TextPos anchor;
        TextPos caret;
        Lines written;
        TextPos caretAfter;
    };
    // In every case the caret ends right after the template's last line. For example, {4, 12}
    // follows the 11 letters of "endfunction". Any text after the caret, like the "b" of "ab", is
    // pushed onto the end of that line.
    const Case cases[] = {
        {"Function", [&] { return form->Function1; }, "\n", {1, 1}, {1, 1},
         {"function templet takes nothing returns nothing", "", "", "endfunction"}, {4, 12}},
        {"Loop in the middle of ab", [&] { return form->Loop1; }, "ab\n", {1, 2}, {1, 2},
         {"aloop", "       exitwhen()", "endloopb"}, {3, 8}},
        {"If after the selected foo", [&] { return form->If1; }, "foo\n", {1, 1}, {1, 4},
         {"fooif () then", "", "endif"}, {3, 6}},
    };
    for (const Case &c : cases) {
        load(c.text, c.caret);
        document().setSelection(c.anchor, c.caret);
        const Lines before = lines();
        c.item()->trigger();
        EXPECT_EQ(lines(), c.written) << c.name;
        EXPECT_EQ(form->Edit->caretPos(), c.caretAfter) << c.name;
        // One undo must restore the exact lines, so each template is a single undo step.
        document().undo();
        EXPECT_EQ(lines(), before) << c.name;
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(CodingAidsWindowTest, ManyIfsAsksForTheCountAndInsertsOnlyAUsableOne)
{
    struct Answer {
        std::optional<std::string> text;
        int linesWritten; // 0: the document stays as it was
    };
    // A count n writes 2n + 1 lines: "3" gives 7, and "$A" or "0x0A" (hex for 10) give 21. Zero,
    // negatives, a trailing blank, non-numbers, an empty answer, counts above 1000 and Cancel all
    // leave the text untouched.
    const Answer answers[] = {
        {"3", 7},  {"1", 3},  {"2", 5},     {" 2", 5},   {"$A", 21}, {"0x0A", 21}, {"1000", 2001},
        {"0", 0},  {"-2", 0}, {"abc", 0},   {"3 ", 0},   {"", 0},    {"1001", 0},  {std::nullopt, 0},
    };
    for (const Answer &answer : answers) {
        const std::string name = answer.text ? '"' + *answer.text + '"' : "Cancel";
        load("", {1, 1});
        // The answer is queued before the trigger, because the action asks for the count while
        // trigger() runs.
        dialogs.lineAnswers.push_back(answer.text);
        form->ManyIfs1->trigger();
        ASSERT_FALSE(dialogs.lineQuestions.empty());
        EXPECT_EQ(dialogs.lineQuestions.back(), (test::FakeDialogs::LineQuestion{"Number if IF's", "", ""})) << name;
        if (answer.linesWritten == 0) {
            EXPECT_TRUE(lines().empty()) << name;
            EXPECT_FALSE(document().modified()) << name;
            continue;
        }
        ASSERT_EQ(static_cast<int>(lines().size()), answer.linesWritten) << name;
        EXPECT_EQ(lines().front(), "if () then") << name;
        EXPECT_EQ(lines().back(), "endif") << name;
        // The caret lands after "endif" on the last line, at column 6.
        EXPECT_EQ(form->Edit->caretPos(), (TextPos{answer.linesWritten, 6})) << name;
        document().undo();
        EXPECT_TRUE(lines().empty()) << name;
    }
    // Every answer, rejected or not, was asked for exactly once, and no bad answer raised an error
    // dialog.
    EXPECT_EQ(dialogs.lineQuestions.size(), std::size(answers));
    EXPECT_TRUE(dialogs.errors.empty());
}

// ---- Completion ----

TEST_F(CodingAidsWindowTest, CompletionComponentsAreSetUpForTheEditor)
{
    const CompletionProposalModel &list = form->SynCompletionProposal1->list();
    EXPECT_EQ(form->SynCompletionProposal1->Editor(), form->Edit);
    EXPECT_EQ(list.ShortCut, 16416);
    EXPECT_EQ(list.Width, 262);
    EXPECT_EQ(list.NbLinesInWindow, 6);
    EXPECT_EQ(list.ClSelect, clHighlight);
    EXPECT_EQ(list.EndOfTokenChr, "()[].");
    EXPECT_NE(std::find(list.ItemList.begin(), list.ItemList.end(), "CreateGroup"), list.ItemList.end());

    const AutoCompleteModel &command = form->SynAutoComplete1->command();
    EXPECT_EQ(form->SynAutoComplete1->Editor(), form->Edit);
    EXPECT_EQ(command.ShortCut, 8224);
    EXPECT_EQ(command.EndOfTokenChr, "()[].");
    EXPECT_TRUE(command.findKey("creategroup").has_value());
}

TEST_F(CodingAidsWindowTest, CtrlSpaceOpensTheLibraryListUnderTheCaretAndEnterInserts)
{
    focusEditor();
    // The caret at column 17 follows "CREATEG": 4 spaces + "call " + 7 letters = 16 characters.
    // The R typed later narrows the list, and Enter replaces the word with the list's spelling,
    // adding no parentheses.
    load("    call CREATEG\n", {1, 17});
    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(listShown());
    const CompletionListWindow &window = *form->SynCompletionProposal1->Form();
    EXPECT_EQ(window.pos(), form->Edit->mapToGlobal(form->Edit->caretPixelPosition() + QPoint(0, form->Edit->lineHeight())));
    EXPECT_EQ(window.geometry().width(), 262);
    EXPECT_EQ(form->SynCompletionProposal1->list().currentWord(), "CREATEG");
    press(Qt::Key_R);
    press(Qt::Key_Return);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(lines(), Lines{"    call CreateGroup"});
    EXPECT_EQ(QApplication::focusWidget(), form->Edit);

    // A single undo gives back "CREATEGr": the typed r stays, because the replacement is its own
    // undo step.
    document().undo();
    EXPECT_EQ(lines(), Lines{"    call CREATEGr"});
}

TEST_F(CodingAidsWindowTest, EscapeAndSpaceCloseTheListWithoutTyping)
{
    focusEditor();
    load("CreateU\n", {1, 8});
    // The list is opened afresh for each closing key. Neither key may reach the text, and the
    // editor keeps focus.
    for (const Qt::Key closing : {Qt::Key_Escape, Qt::Key_Space}) {
        press(Qt::Key_Space, Qt::ControlModifier);
        ASSERT_TRUE(listShown());
        press(closing);
        EXPECT_FALSE(listShown());
        EXPECT_EQ(lines(), Lines{"CreateU"});
        EXPECT_EQ(QApplication::focusWidget(), form->Edit);
    }
    EXPECT_FALSE(document().modified());
}

// Shift+Space replaces the lowercase word before the caret with the library's spelling plus "()".
// Where the caret lands differs: after ")" for GetTriggerUnit (column 25 of 24 characters), but
// inside the parentheses for GetUnitX, where the typed u goes.
TEST_F(CodingAidsWindowTest, ShiftSpacePutsTheLibraryCallInPlaceOfTheWord)
{
    focusEditor();
    load("set u = gettriggerunit\nset x = getunitx\n", {1, 23});
    press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(form->Edit->lineText(1), "set u = GetTriggerUnit()");
    EXPECT_EQ(form->Edit->caretPos(), (TextPos{1, 25}));

    form->Edit->setCaretPos({2, 17});
    press(Qt::Key_Space, Qt::ShiftModifier);
    press(Qt::Key_U);
    EXPECT_EQ(form->Edit->lineText(2), "set x = GetUnitX(u)");

    // Column 20 is just after the ")" of the 19-character line.
    form->Edit->setCaretPos({2, 20});
    press(Qt::Key_Space, Qt::ShiftModifier); // after ")" the word is empty: nothing happens, no space
    EXPECT_EQ(form->Edit->lineText(2), "set x = GetUnitX(u)");
    EXPECT_EQ(form->Edit->caretPos(), (TextPos{2, 20}));
}

} // namespace
} // namespace qm
