// The find bar and Go to Line through the real main window: Edit menu items and keys, focus, "N of M", marks on a grabbed image, Esc, replace and undo.
#include "MainFormFixture.h"

#include "app/FindBar.h"
#include "app/MenuKeySequence.h"
#include "controls/QtColors.h"
#include "editor/model/EditorModel.h"
#include "editor/model/LineColumns.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace qm {
namespace {

using test::MainFormFixture;

// Each test gets the real main window, with the four-line script below loaded and the window shown
// and active, so key presses, shortcuts and focus go through the same paths a user's would.
class FindWindowTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        create();
        model().loadFromBytes(kText);
        showAndActivate();
    }

    EditorModel &model() { return form->EditModel(); }
    FindBar &bar() { return *form->findBar; }
    QString status() { return bar().statusLabel()->text(); }

    // The helper ends with finishSearch so that the status and selection read afterwards reflect
    // the whole typed text, not a search that ran after only some of the keys.
    void typeInto(QWidget *widget, const QString &text)
    {
        QTest::keyClicks(widget, text);
        bar().finishSearch();
    }
    // Text of any script, each character as a key press carrying it (QTest's keys are ASCII only).
    void typeCharactersInto(QWidget *widget, const QString &text)
    {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(widget, &press);
        }
        bar().finishSearch();
    }

    // The background of a byte column's cell: its top row of pixels, above any glyph.
    QColor colourAt(int line, int column)
    {
        // The viewport is painted into an image so a cell's colour can be compared exactly with
        // the expected colour.
        const QImage image = form->Edit->viewport()->grab().toImage();
        const int y = (line - model().topLine()) * form->Edit->lineHeight();
        // The cell's left edge plus one pixel, with column 1 at textLeft; for example, column 11
        // lies ten character widths in.
        const int x = form->Edit->textLeft() + (column - 1) * form->Edit->charWidth() + 1;
        return image.pixelColor(x, y);
    }

    static constexpr const char *kText = "function a takes nothing returns nothing\n"
                                         "    local unit u = CreateUnit(p, 'hfoo', 0, 0, 0)\n"
                                         "    call KillUnit(u)\n"
                                         "endfunction\n";
};

TEST_F(FindWindowTest, EditMenuHasTheFindItemsAfterPasteWithTheirKeys)
{
    const QList<QAction *> items = form->Edit1->actions();
    // Slots 4 to 7 and 9 hold the five find items and slot 8 is a separator, so index 9 must
    // exist.
    ASSERT_GE(items.size(), 10); // the navigation items follow after a separator of their own
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_TRUE(items[8]->isSeparator());
    const struct {
        QAction *item;
        const char *caption;
        QKeySequence keys;
    } cases[] = {{form->Find1, "&Find...", QKeySequence("Ctrl+F")},
                 {form->FindNext1, "Find &Next", QKeySequence("F3")},
                 {form->FindPrevious1, "Find &Previous", QKeySequence("Shift+F3")},
                 {form->Replace1, "&Replace...", QKeySequence("Ctrl+H")},
                 {form->GotoLine1, "&Go to Line...", QKeySequence("Ctrl+G")}};
    // The walk starts after the separator in slot 3 and steps over slot 8, so Go to Line is
    // expected in slot 9.
    int at = 4;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        if (at == 8) ++at;
        EXPECT_EQ(items[at++], c.item);
        EXPECT_EQ(c.item->text(), c.caption);
        EXPECT_EQ(c.item->shortcut(), c.keys);
    }
}

TEST_F(FindWindowTest, CtrlFFromAnyControlOpensTheBarSeededWithTheWordAtTheCaret)
{
    const int editorHeight = form->Edit->height();
    EXPECT_FALSE(bar().isVisible());
    model().setCaret({2, 13}); // inside "unit"
    // The shortcut is pressed on the function list, not the editor, to show that Ctrl+F works from
    // any control.
    form->fnc->setFocus();
    QTest::keyClick(form->fnc, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar().isVisible());
    EXPECT_FALSE(bar().replaceRowShown());
    EXPECT_TRUE(bar().findField()->hasFocus());
    EXPECT_EQ(bar().findField()->text(), "unit");
    // The seeded word is selected, so typing replaces it instead of adding to it.
    EXPECT_EQ(bar().findField()->selectedText(), "unit");
    bar().finishSearch();
    // The selection end is one past the last character: "unit" at 11 to 14 ends at 15.
    EXPECT_EQ(model().selectionBegin(), (TextPos{2, 11}));
    EXPECT_EQ(model().selectionEnd(), (TextPos{2, 15}));
    EXPECT_EQ(status(), "1 of 3");

    QTest::keyClick(bar().findField(), Qt::Key_Escape);
    EXPECT_FALSE(bar().isVisible());
    EXPECT_TRUE(form->Edit->hasFocus());
    EXPECT_EQ(model().selectedText(), "unit");
    QCoreApplication::sendPostedEvents(); // the layout follows the hidden bar
    EXPECT_EQ(form->Edit->height(), editorHeight); // the hidden bar takes no room
}

TEST_F(FindWindowTest, EnterShiftEnterF3AndShiftF3StepAndWrap)
{
    // Ctrl+F seeds the field with the word at the caret, so it is cleared before a fixed text is
    // typed.
    QTest::keyClick(form->Edit, Qt::Key_F, Qt::ControlModifier);
    bar().findField()->clear();
    typeInto(bar().findField(), "unit");
    EXPECT_EQ(status(), "1 of 3");
    // Presses a key, lets the search finish, and returns where the selection begins together with
    // the status text.
    const auto step = [&](QWidget *where, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(where, key, modifiers);
        bar().finishSearch();
        return std::pair{model().selectionBegin(), status()};
    };
    QWidget *field = bar().findField();
    EXPECT_EQ(step(field, Qt::Key_Return, Qt::NoModifier), (std::pair{TextPos{2, 26}, QString("2 of 3")}));
    EXPECT_EQ(step(field, Qt::Key_Return, Qt::NoModifier), (std::pair{TextPos{3, 14}, QString("3 of 3")}));
    EXPECT_FALSE(bar().wrappedLabel()->isVisible());
    // From the last match F3 wraps to the first, and only that step shows the wrapped label.
    EXPECT_EQ(step(field, Qt::Key_F3, Qt::NoModifier), (std::pair{TextPos{2, 11}, QString("1 of 3")}));
    EXPECT_TRUE(bar().wrappedLabel()->isVisible());
    // Shift+Enter from the first match wraps backward to the last one.
    EXPECT_EQ(step(field, Qt::Key_Return, Qt::ShiftModifier), (std::pair{TextPos{3, 14}, QString("3 of 3")}));
    // Shift+F3 also steps back when pressed in the editor, not only in the field.
    EXPECT_EQ(step(form->Edit, Qt::Key_F3, Qt::ShiftModifier), (std::pair{TextPos{2, 26}, QString("2 of 3")}));
}

TEST_F(FindWindowTest, OptionsNoMatchesAndABadRegularExpression)
{
    QTest::keyClick(form->Edit, Qt::Key_F, Qt::ControlModifier);
    bar().findField()->clear();
    bar().matchCaseBox()->setChecked(true);
    typeInto(bar().findField(), "unit");
    // With Match case on, the capital U of CreateUnit and KillUnit does not match.
    EXPECT_EQ(status(), "1 of 1"); // only the lower-case one
    // Whole word stays checked for the rest of this test, including the regular-expression steps.
    bar().wholeWordBox()->setChecked(true);
    bar().matchCaseBox()->setChecked(false);
    bar().finishSearch();
    EXPECT_EQ(status(), "1 of 1"); // CreateUnit and KillUnit are no whole words

    bar().findField()->clear();
    typeInto(bar().findField(), "zzz");
    EXPECT_EQ(status(), "No matches");
    // With no matches, the field's background differs from the window's base colour.
    EXPECT_NE(bar().findField()->palette().color(QPalette::Base), form->palette().color(QPalette::Base));

    bar().regexBox()->setChecked(true);
    bar().findField()->clear();
    typeInto(bar().findField(), "Unit");
    // Without a clear, the next typeInto appends, so the field becomes "Unit(", an unclosed group;
    // the selection from "Unit" is kept to compare.
    const TextPos begin = model().selectionBegin();
    const TextPos end = model().selectionEnd();
    typeInto(bar().findField(), "(");
    // The regex error replaces the status text, and the selection does not move.
    EXPECT_TRUE(status().startsWith("Regular expression error at 5: missing closing parenthesis")) << status().toStdString();
    EXPECT_EQ(model().selectionBegin(), begin);
    EXPECT_EQ(model().selectionEnd(), end);
}

TEST_F(FindWindowTest, EveryVisibleMatchHasAPaleBackgroundWhileTheBarIsOpen)
{
    const QColor plain = colourAt(3, 10);
    QTest::keyClick(form->Edit, Qt::Key_F, Qt::ControlModifier);
    bar().findField()->clear();
    typeInto(bar().findField(), "unit");
    const QColor mark = toQColor(FindBar::kMatchBackground);
    EXPECT_EQ(colourAt(2, 26), mark); // CreateUnit's "Unit", not the current match
    EXPECT_EQ(colourAt(3, 14), mark); // KillUnit's
    // The current match is drawn as the selection, so it lacks the match mark.
    EXPECT_NE(colourAt(2, 11), mark); // the current match shows as the selection
    EXPECT_EQ(colourAt(3, 10), plain);
    QTest::keyClick(bar().findField(), Qt::Key_Escape);
    // After Esc closes the bar, the marks are gone.
    EXPECT_EQ(colourAt(3, 14), plain);
}

TEST_F(FindWindowTest, ReplaceStepsAndReplaceAllIsOneUndoStep)
{
    model().setCaret({1, 1});
    QTest::keyClick(form->Edit, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(bar().replaceRowShown());
    EXPECT_FALSE(bar().inSelectionBox()->isChecked());
    bar().findField()->clear();
    typeInto(bar().findField(), "unit");
    QTest::keyClicks(bar().replaceField(), "widget");
    // Return in the replace field replaces the current match and moves to the next one.
    QTest::keyClick(bar().replaceField(), Qt::Key_Return);
    bar().finishSearch();
    EXPECT_EQ(model().line(2), "    local widget u = CreateUnit(p, 'hfoo', 0, 0, 0)");
    // "widget" is two characters longer than "unit", so CreateUnit's "Unit" moves from column 26
    // to 28.
    EXPECT_EQ(model().selectionBegin(), (TextPos{2, 28})); // on to the next match
    // Two matches remain, and the current one is the first of them.
    EXPECT_EQ(status(), "1 of 2");

    // The caret is moved so the test can show that Replace All leaves it where it was.
    model().setCaret({4, 3});
    // The bar's second push button is taken to be Replace All, so this depends on the order in
    // which the bar creates its buttons.
    QTest::mouseClick(bar().findChildren<QPushButton *>()[1], Qt::LeftButton); // Replace All
    EXPECT_EQ(status(), "Replaced 2");
    EXPECT_EQ(model().line(3), "    call Killwidget(u)");
    EXPECT_EQ(model().caret(), (TextPos{4, 3}));
    // A single undo reverts both of Replace All's replacements together.
    model().undo();
    EXPECT_EQ(model().line(2), "    local widget u = CreateUnit(p, 'hfoo', 0, 0, 0)");
    EXPECT_EQ(model().line(3), "    call KillUnit(u)");
    // The second undo reverts the single replace; back at the loaded text, the document counts as
    // unmodified.
    model().undo();
    EXPECT_EQ(model().saveToBytes(), kText);
    EXPECT_FALSE(model().modified());
}

TEST_F(FindWindowTest, ReplaceAllWithoutMatchesChangesNothing)
{
    QTest::keyClick(form->Edit, Qt::Key_H, Qt::ControlModifier);
    bar().findField()->clear();
    typeInto(bar().findField(), "zzz");
    bar().replaceAll();
    EXPECT_EQ(status(), "No matches");
    // Replace All with nothing found adds no undo step and does not mark the document modified.
    EXPECT_FALSE(model().canUndo());
    EXPECT_FALSE(model().modified());
}

TEST_F(FindWindowTest, InSelectionIsOnForAMultiLineSelectionAndLimitsReplaceAll)
{
    model().setSelection({2, 1}, {3, 9});
    QTest::keyClick(form->Edit, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(bar().inSelectionBox()->isChecked());
    bar().findField()->clear();
    typeInto(bar().findField(), "u");
    EXPECT_EQ(model().selectionBegin(), (TextPos{2, 1})); // typing does not move the range away
    EXPECT_EQ(model().selectionEnd(), (TextPos{3, 9}));
    bar().wholeWordBox()->setChecked(true);
    bar().replaceField()->setText("v");
    bar().replaceAll();
    EXPECT_EQ(status(), "Replaced 1");
    EXPECT_EQ(model().line(2), "    local unit v = CreateUnit(p, 'hfoo', 0, 0, 0)");
    EXPECT_EQ(model().line(3), "    call KillUnit(u)"); // outside the selection
}

TEST_F(FindWindowTest, Utf8DocumentIsSearchedByCharactersWithCyrillicCaseFolded)
{
    const std::string line2 = "set x = привет + ПРИВЕТ + приветы";
    model().loadFromBytes("call Привет()\n" + line2 + "\n");
    ASSERT_EQ(model().encoding(), TextEncoding::Utf8);
    // Columns count bytes: "call " takes 5, and each Cyrillic letter takes two, so П is 6 to 7 and
    // column 8 starts its second letter.
    model().setCaret({1, 8}); // inside "Привет", after its first letter
    QTest::keyClick(form->Edit, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(bar().findField()->text(), QStringLiteral("Привет")); // the whole word, in its characters
    bar().finishSearch();
    // Case folding finds Привет, привет, ПРИВЕТ and the start of приветы.
    EXPECT_EQ(status(), "1 of 4");
    EXPECT_EQ(model().selectionBegin(), (TextPos{1, 6}));
    // Six two-byte letters from column 6 end at column 18.
    EXPECT_EQ(model().selectionEnd(), (TextPos{1, 18}));

    bar().wholeWordBox()->setChecked(true); // "приветы" is no whole word
    bar().finishSearch();
    EXPECT_EQ(status(), "1 of 3");
    QTest::keyClick(bar().findField(), Qt::Key_Return);
    // Two steps from the first of three whole-word matches reach ПРИВЕТ, the last.
    QTest::keyClick(bar().findField(), Qt::Key_Return);
    bar().finishSearch();
    EXPECT_EQ(status(), "3 of 3");
    EXPECT_EQ(model().selectedText(), "ПРИВЕТ");
    // The next match's cells (not its bytes) have the pale background.
    const int priviet = static_cast<int>(line2.find("привет")) + 1;
    EXPECT_EQ(colourAt(2, displayColumnOf(line2, priviet, TextEncoding::Utf8) + 1), toQColor(FindBar::kMatchBackground));

    bar().regexBox()->setChecked(true);
    bar().wholeWordBox()->setChecked(false);
    bar().findField()->clear();
    typeCharactersInto(bar().findField(), QStringLiteral("^.{5}П"));
    EXPECT_EQ(status(), "1 of 1"); // five characters before it, however many bytes they take
    bar().findField()->clear();
    typeCharactersInto(bar().findField(), QStringLiteral("\\bпривет\\b"));
    // \b excludes приветы, leaving the same three matches as Whole word.
    EXPECT_EQ(status(), "1 of 3");

    // Ctrl+H pressed in the field opens the replace row and reseeds the find text from the current
    // match.
    QTest::keyClick(bar().findField(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(bar().findField()->text(), QStringLiteral("Привет")); // the current match, taken as the new text
    bar().regexBox()->setChecked(false);
    bar().wholeWordBox()->setChecked(true);
    bar().replaceField()->setText(QStringLiteral("мир"));
    bar().replaceAll();
    // A plain whole-word replace changes all three words and leaves приветы.
    EXPECT_EQ(status(), "Replaced 3");
    EXPECT_EQ(model().saveToBytes(), "call мир()\nset x = мир + мир + приветы\n");
}

TEST_F(FindWindowTest, ReplacingWithWhatWindows1252CannotHoldConvertsThenReplacesTheMatch)
{
    // The single high byte is one character and one column here, so "unit" begins at column 18.
    model().loadFromBytes("set s = \"caf\xE9\" + unit\n");
    ASSERT_EQ(model().encoding(), TextEncoding::Windows1252);
    model().setCaret({1, 1});
    QTest::keyClick(form->Edit, Qt::Key_H, Qt::ControlModifier);
    bar().findField()->clear();
    typeInto(bar().findField(), "unit");
    EXPECT_EQ(model().selectionBegin(), (TextPos{1, 18}));
    // Yes is queued for the one question asked before the script's encoding changes.
    dialogs.yesNoAnswers = {true};
    bar().replaceField()->setText(QStringLiteral("юнит"));
    QTest::keyClick(bar().replaceField(), Qt::Key_Return);
    bar().finishSearch();
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(model().encoding(), TextEncoding::Utf8);
    // After the switch to UTF-8 the high byte becomes two bytes, and the replacement is written in
    // UTF-8 after it.
    EXPECT_EQ(model().saveToBytes(), "set s = \"caf\xC3\xA9\" + юнит\n");
    // The only "unit" has been replaced, so none are left.
    EXPECT_EQ(status(), "No matches");
}

TEST_F(FindWindowTest, GotoLineTakesTheFormsAndRefusesOtherText)
{
    form->fnc->setFocus();
    // The answers are used in order: line and column, an error message's form, a line past the
    // end, a word, and Cancel.
    dialogs.lineAnswers = {std::string("3:10"), std::string("Line 2:5: Undeclared variable x"), std::string("99"),
                           std::string("twelve"), std::nullopt};
    // Keys go to the focused widget, because after the first Go to Line the focus moves to the
    // editor.
    const auto ctrlG = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier); };
    ctrlG();
    EXPECT_EQ(model().caret(), (TextPos{3, 10}));
    EXPECT_TRUE(form->Edit->hasFocus());
    // The prompt's range comes from the four lines, and its default is the caret's line at that
    // time.
    EXPECT_EQ(dialogs.lineQuestions.back(), (test::FakeDialogs::LineQuestion{"Go to Line", "Go to line (1-4):", "1"}));
    ctrlG();
    EXPECT_EQ(model().caret(), (TextPos{2, 5}));
    ctrlG();
    EXPECT_EQ(model().caret(), (TextPos{4, 1}));
    ctrlG();
    // "twelve" is refused with one error, and the caret stays put.
    EXPECT_EQ(model().caret(), (TextPos{4, 1}));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("is not a line number"), std::string::npos);
    ctrlG(); // cancelled
    EXPECT_EQ(model().caret(), (TextPos{4, 1}));
}

TEST_F(FindWindowTest, GotoLineScrollsTheLineIntoViewLikeAnErrorJump)
{
    std::string text;
    for (int i = 1; i <= 500; ++i) text += "line " + std::to_string(i) + "\n";
    model().loadFromBytes(text);
    dialogs.lineAnswers = {std::string("300")};
    QTest::keyClick(form->Edit, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(model().caret(), (TextPos{300, 1}));
    EXPECT_LE(model().topLine(), 300);
    EXPECT_GE(model().topLine() + model().visibleLineCount() - 1, 300);
}

} // namespace
} // namespace qm
