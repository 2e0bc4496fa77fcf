// Scrolling: the scroll bars and the model's top line and left column in step, the scroll hint, the caret's pixel position.
#include "ViewTestSupport.h"

#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

std::string numberedLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i) text += "set x = " + std::to_string(i) + "\n";
    return text;
}

TEST(Scrolling, TheVerticalScrollBarAndTheTopLineFollowEachOther)
{
    ShownEditor shown(numberedLines(300));
    QScrollBar *bar = shown->verticalScrollBar();
    const int visible = shown->model().visibleLineCount();
    // Integer division drops a partly visible last row, so only whole rows count as visible.
    EXPECT_EQ(visible, shown->viewport()->height() / shown->lineHeight());
    EXPECT_EQ(bar->maximum(), 300 - visible);
    EXPECT_EQ(bar->pageStep(), visible);

    shown->model().setTopLine(40);
    EXPECT_EQ(bar->value(), 39);
    bar->setValue(99);
    EXPECT_EQ(shown->model().topLine(), 100);

    shown->model().loadFromBytes(numberedLines(20));
    // With fewer lines than fit, 20 - visible goes negative and the maximum stays at 0.
    EXPECT_EQ(bar->maximum(), std::max(0, 20 - visible));
}

TEST(Scrolling, TheHorizontalScrollBarReachesPastTheEndOfEveryLine)
{
    ShownEditor shown("short\n");
    QScrollBar *bar = shown->horizontalScrollBar();
    // The range does not depend on the text: even for a five-character line the maximum is 1024
    // minus the visible columns.
    EXPECT_EQ(bar->maximum(), 1024 - shown->model().visibleColumnCount());
    bar->setValue(10);
    // As with lines, value 10 means left column 11, and column 11 is then drawn at the text's left
    // edge.
    EXPECT_EQ(shown->model().leftColumn(), 11);
    // The text moves left with it.
    EXPECT_EQ(shown->pixelOf({1, 11}).x(), shown->textLeft());
}

TEST(Scrolling, DraggingTheScrollBoxShowsTheTopLineInAHint)
{
    ShownEditor shown(numberedLines(300));
    QScrollBar *bar = shown->verticalScrollBar();
    emit bar->sliderMoved(41);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Top Line: 42"));
    emit bar->sliderReleased();
}

TEST(Scrolling, MovingTheCaretOutOfViewScrollsJustFarEnough)
{
    ShownEditor shown(numberedLines(300));
    QTest::keyClick(shown.editor.get(), Qt::Key_End, Qt::ControlModifier);
    const int visible = shown->model().visibleLineCount();
    EXPECT_EQ(shown->model().topLine(), 300 - visible + 1);
    EXPECT_EQ(shown->verticalScrollBar()->value(), 300 - visible);
    const QPoint caret = shown->caretPixelPosition();
    // The caret sits on the bottom visible row.
    EXPECT_EQ(caret.y(), (visible - 1) * shown->lineHeight());
    // After the eleven characters of "set x = 300" the caret stands eleven cell widths right of
    // the text's left edge.
    EXPECT_EQ(caret.x(), shown->textLeft() + 11 * shown->charWidth()) << "after \"set x = 300\"";
}

TEST(Scrolling, TheCaretAfterTabsStaysInsideTheTextArea)
{
    // Twelve tabs show as 96 columns, more than the view's width.
    ShownEditor shown(std::string(12, '\t') + "call X()\n");
    const int visibleColumns = shown->model().visibleColumnCount();
    ASSERT_LT(visibleColumns, 96);
    QTest::keyClick(shown.editor.get(), Qt::Key_End);
    const QPoint caret = shown->pixelOf(shown->caretPos());
    EXPECT_GE(caret.x(), shown->textLeft());
    // The caret's whole cell, not only its left edge, has to fit within the visible columns.
    EXPECT_LE(caret.x() + shown->charWidth(), shown->textLeft() + visibleColumns * shown->charWidth());
    EXPECT_EQ(shown->horizontalScrollBar()->value(), shown->model().leftColumn() - 1);
    // Back home, the view returns to the first column.
    QTest::keyClick(shown.editor.get(), Qt::Key_Home);
    EXPECT_EQ(shown->model().leftColumn(), 1);
    EXPECT_EQ(shown->pixelOf(shown->caretPos()).x(), shown->textLeft());
}

TEST(Scrolling, PageDownMovesTheViewByAPage)
{
    ShownEditor shown(numberedLines(300));
    const int visible = shown->model().visibleLineCount();
    QTest::keyClick(shown.editor.get(), Qt::Key_PageDown);
    EXPECT_EQ(shown->model().topLine(), 1 + visible);
    EXPECT_EQ(shown->caretLine(), 1 + visible);
}

TEST(Scrolling, TheCaretPixelPositionIsInWidgetCoordinates)
{
    ShownEditor shown("abc\ndef\n");
    shown->setCaretPos({2, 3});
    const QPoint inViewport = shown->pixelOf({2, 3});
    EXPECT_EQ(inViewport, QPoint(shown->textLeft() + 2 * shown->charWidth(), shown->lineHeight()));
    EXPECT_EQ(shown->caretPixelPosition(), shown->viewport()->mapTo(shown.editor.get(), inViewport));
}

} // namespace
} // namespace qm::test
