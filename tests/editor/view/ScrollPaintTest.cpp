// Short scrolls move painted pixels and typing repaints only part of a line: what ends up on screen must equal a full repaint.
#include "ViewTestSupport.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// The pixels the window shows now, from the backing store, against the widget painted afresh.
void expectScreenEqualsFullRepaint(TSynEdit &editor, const char *step)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QImage shown = editor.screen()->grabWindow(editor.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = editor.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size()) << step;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "after " << step;
}

std::string sampleLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i % 3 == 0 ? "// note " : "call DisplayTextToPlayer(p, 0, 0, \"n\") ") + std::to_string(i) + "\n";
    return text;
}

TEST(ScrollPaint, ScrolledPixelsMatchAFullRepaint)
{
    ShownEditor shown(sampleLines(200), QSize(500, 300));
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.editor.get()));
    TSynEdit &editor = *shown;
    expectScreenEqualsFullRepaint(editor, "showing");

    QTest::keyClick(&editor, Qt::Key_Down, Qt::ControlModifier); // scroll one line
    expectScreenEqualsFullRepaint(editor, "Ctrl+Down");

    editor.model().setSelection({5, 3}, {9, 7});
    QWheelEvent wheel(QPointF(50, 50), editor.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor.viewport(), &wheel);
    expectScreenEqualsFullRepaint(editor, "the wheel over a selection");

    // Enter on the last visible row changes that row, adds a line and scrolls, all before one paint.
    const int bottom = editor.model().topLine() + editor.model().visibleLineCount() - 1;
    editor.setCaretPos({bottom, 6});
    expectScreenEqualsFullRepaint(editor, "placing the caret");
    QTest::keyClick(&editor, Qt::Key_Return);
    expectScreenEqualsFullRepaint(editor, "Enter on the last row");
    QTest::keyClick(&editor, Qt::Key_Up);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    expectScreenEqualsFullRepaint(editor, "joining the lines again");

    // Typing past the right edge scrolls the text sideways a quarter of the view at a time.
    editor.setCaretPos({bottom, 1});
    QTest::keyClick(&editor, Qt::Key_End);
    for (int i = 0; i < 60; ++i) QTest::keyClick(&editor, Qt::Key_X);
    expectScreenEqualsFullRepaint(editor, "typing past the right edge");
    QTest::keyClick(&editor, Qt::Key_Home);
    expectScreenEqualsFullRepaint(editor, "Home back to the left");
    QTest::keyClick(&editor, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Up, Qt::ControlModifier);
    expectScreenEqualsFullRepaint(editor, "Ctrl+Up twice");
}

// A typed character repaints its line from the word it touches: the word can change its look
// ("loca" becomes the keyword "local", "/" becomes a comment) and so can everything after it.
TEST(TypingPaint, PartlyRepaintedLinesMatchAFullRepaint)
{
    ShownEditor shown("function f takes nothing returns nothing\n    loca\n    set x = a / b\nendfunction\n",
                      QSize(500, 200));
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.editor.get()));
    TSynEdit &editor = *shown;
    editor.setCaretPos({2, 9});
    QTest::keyClick(&editor, Qt::Key_L);
    expectScreenEqualsFullRepaint(editor, "an identifier becoming a keyword");
    QTest::keyClick(&editor, Qt::Key_Backspace);
    expectScreenEqualsFullRepaint(editor, "the keyword becoming an identifier again");

    editor.setCaretPos({3, 16});
    QTest::keyClicks(&editor, "/");
    expectScreenEqualsFullRepaint(editor, "a slash becoming a comment");
    editor.setCaretPos({3, 9});
    QTest::keyClicks(&editor, "\"");
    expectScreenEqualsFullRepaint(editor, "a quote opening a string to the end of the line");
    QTest::keyClick(&editor, Qt::Key_Delete);
    QTest::keyClick(&editor, Qt::Key_Delete);
    expectScreenEqualsFullRepaint(editor, "deleting after the caret");
}

} // namespace
} // namespace qm::test
