// Mouse input through QTest and synthesized events: caret placement, selection, word selection, wheel, popup menu, drops.
#include "ViewTestSupport.h"

#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// Drives the editor's viewport with QTest clicks and hand-built mouse, wheel, context-menu and
// drag events, then checks caret, selection, scroll position, document text and undo. sendMouse
// builds events in viewport coordinates so a press, a move with the button held and a release can
// be sent one by one as a drag. Click points come from cellRect or cellCenter, offset a pixel or
// two so they fall inside the intended cell.
void sendMouse(TSynEdit &editor, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *viewport = editor.viewport();
    // The global position is derived from the viewport so the local and global points agree.
    QMouseEvent event(type, point, viewport->mapToGlobal(point), button, buttons, modifiers);
    QApplication::sendEvent(viewport, &event);
}

TEST(Mouse, AClickPlacesTheCaretEvenBeyondTheEndOfALine)
{
    ShownEditor shown("short\nline\n");
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, cellRect(*shown, {2, 20}).topLeft() + QPoint(1, 2));
    EXPECT_EQ(shown->caretPos(), (TextPos{2, 20}));
    EXPECT_FALSE(shown->hasSelection());
}

TEST(Mouse, AClickLandsOnTheNearerCharacterBoundary)
{
    ShownEditor shown("abcdef\n");
    const QRect cell = cellRect(*shown, {1, 3});
    // A point a quarter into the cell of column 3 rounds to the boundary before it; one at its
    // right edge rounds to column 4.
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + cell.width() / 4, cell.center().y()));
    EXPECT_EQ(shown->caretPos(), (TextPos{1, 3}));
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 1, cell.center().y()));
    EXPECT_EQ(shown->caretPos(), (TextPos{1, 4}));
}

TEST(Mouse, ShiftClickExtendsTheSelectionFromTheCaret)
{
    ShownEditor shown("one\ntwo\nthree\n");
    shown->setCaretPos({1, 2});
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellRect(*shown, {3, 4}).topLeft() + QPoint(1, 2));
    EXPECT_EQ(shown->model().selectionBegin(), (TextPos{1, 2}));
    EXPECT_EQ(shown->model().selectionEnd(), (TextPos{3, 4}));
    // Selected text joins lines with CRLF although the document was loaded with LF; from (1,2) to
    // (3,4) it takes ne, two and thr.
    EXPECT_EQ(shown->selectedText(), "ne\r\ntwo\r\nthr");
}

TEST(Mouse, DraggingSelectsFromThePressToTheMouse)
{
    ShownEditor shown("one\ntwo\nthree\n");
    const QPoint from = cellRect(*shown, {1, 2}).topLeft() + QPoint(1, 2);
    const QPoint to = cellRect(*shown, {2, 3}).topLeft() + QPoint(1, 2);
    sendMouse(*shown, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A drag move carries no button of its own but lists the left button as held.
    sendMouse(*shown, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(*shown, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shown->selectedText(), "ne\r\ntw");
    EXPECT_EQ(shown->caretPos(), (TextPos{2, 3}));
}

TEST(Mouse, DoubleClickSelectsARunOfIdentifierCharacters)
{
    // With the JASS setting every character from "!" on belongs to a word, brackets included.
    ShownEditor shown("    call GetUnitX(u) + 1\n");
    // Column 13 falls inside GetUnitX; the run stops at the blanks on either side.
    QTest::mouseDClick(shown->viewport(), Qt::LeftButton, {}, cellCenter(*shown, {1, 13}));
    EXPECT_EQ(shown->selectedText(), "GetUnitX(u)");
}

TEST(Mouse, TheWheelScrollsTheView)
{
    std::string text;
    for (int i = 0; i < 200; ++i) text += "x\n";
    ShownEditor shown(text);
    QWheelEvent down(QPointF(50, 50), shown->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown->viewport(), &down);
    EXPECT_EQ(shown->model().topLine(), 1 + QApplication::wheelScrollLines());
    EXPECT_EQ(shown->caretPos(), (TextPos{1, 1})) << "the caret stays where it was";
}

TEST(Mouse, ARightClickMovesTheCaretOnlyWithoutSelectionAndOpensThePopupMenu)
{
    ShownEditor shown("one two\nthree\n");
    QMenu menu;
    menu.addAction("Cut");
    shown->setPopupMenu(&menu);
    const QPoint target = cellRect(*shown, {2, 3}).topLeft() + QPoint(1, 2);

    // The right click moves the caret; the separate context-menu event then opens the menu given
    // to setPopupMenu.
    QTest::mouseClick(shown->viewport(), Qt::RightButton, {}, target);
    QContextMenuEvent context(QContextMenuEvent::Mouse, target, shown->viewport()->mapToGlobal(target));
    QApplication::sendEvent(shown->viewport(), &context);
    EXPECT_EQ(shown->caretPos(), (TextPos{2, 3}));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    shown->model().setSelection({1, 1}, {1, 4});
    // With a selection present, the same right click leaves the selection in place.
    QTest::mouseClick(shown->viewport(), Qt::RightButton, {}, target);
    EXPECT_EQ(shown->selectedText(), "one") << "the selection stays for the menu's commands";
}

TEST(Mouse, PressingInsideTheSelectionWithoutDraggingIsAnOrdinaryClick)
{
    ShownEditor shown("abcdef\n");
    shown->model().setSelection({1, 2}, {1, 6});
    // The press lands on column 4 inside the selection from 2 to 6; without a drag it clears the
    // selection and places the caret there.
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, cellRect(*shown, {1, 4}).topLeft() + QPoint(1, 2));
    EXPECT_FALSE(shown->hasSelection());
    EXPECT_EQ(shown->caretPos(), (TextPos{1, 4}));
}

TEST(Mouse, ADroppedSelectionMovesAsOneUndoableEdit)
{
    ShownEditor shown("call A()\ncall B()\n");
    shown->model().setSelection({1, 6}, {1, 9});
    shown->dropSelectionAt({2, 9}, false);
    EXPECT_EQ(documentText(shown->model()), "call\ncall B()A()");
    EXPECT_EQ(shown->selectedText(), "A()");
    // A single undo restores both the removal and the insertion, and nothing remains to undo.
    shown->model().undo();
    EXPECT_EQ(documentText(shown->model()), "call A()\ncall B()");
    EXPECT_FALSE(shown->model().canUndo());
}

TEST(Mouse, ACopiedDropLeavesTheSource)
{
    ShownEditor shown("ab\nxy");
    shown->model().setSelection({1, 1}, {1, 3});
    // The source stays; ab goes in between x and y, and the inserted copy becomes the selection.
    shown->dropSelectionAt({2, 2}, true);
    EXPECT_EQ(documentText(shown->model()), "ab\nxaby");
    EXPECT_EQ(shown->selectedText(), "ab");
}

TEST(Mouse, TextDroppedFromAnotherProgramIsInsertedWhereItFalls)
{
    ShownEditor shown("one\ntwo\n");
    QMimeData data;
    data.setText(QStringLiteral("X\u00E9"));
    const QPoint point = cellRect(*shown, {2, 2}).topLeft() + QPoint(1, 2);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shown->viewport(), &enter);
    // The editor has to accept the drag enter for text data before a drop.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shown->viewport(), &drop);
    // The non-ASCII character is stored as a single byte, so the dropped text is converted to the
    // document's encoding.
    EXPECT_EQ(documentText(shown->model()), "one\ntX\xE9wo");
    // One undo removes the whole drop.
    shown->model().undo();
    EXPECT_EQ(documentText(shown->model()), "one\ntwo");
}

} // namespace
} // namespace qm::test
