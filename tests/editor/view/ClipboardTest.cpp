// Cut, copy and paste through the system clipboard: the plain text, the private block and the code page.
#include "ViewTestSupport.h"

#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

QClipboard &clipboard() { return *QGuiApplication::clipboard(); }

TEST(Clipboard, CopyPutsThePlainTextAndThePrivateBlock)
{
    ShownEditor shown("one\ntw\x80o\n");
    shown->model().setSelectionMode(TSynSelectionMode::smColumn);
    shown->model().setSelection({1, 2}, {2, 4});
    QTest::keyClick(shown.editor.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = clipboard().mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("ne\nw\u20AC"));
    const QByteArray block = data->data(kEditorBlockMimeType);
    EXPECT_EQ(block, QByteArray("\x01ne\r\nw\x80\0", 8)) << "mode byte, the bytes, a zero byte";
    EXPECT_EQ(documentText(shown->model()), "one\ntw\x80o") << "copy leaves the text";
}

TEST(Clipboard, PastePrefersThePrivateBlockAndItsMode)
{
    ShownEditor shown("abc\nabc\n");
    ShownEditor source("xy\nzw\n");
    source->model().setSelectionMode(TSynSelectionMode::smColumn);
    source->model().setSelection({1, 1}, {2, 3});
    source->model().execute(TSynEditorCommand::ecCopy);

    shown->setCaretPos({1, 2});
    QTest::keyClick(shown.editor.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(documentText(shown->model()), "axybc\nazwbc") << "pasted as a column block";
}

TEST(Clipboard, PlainTextFromAnotherProgramIsPastedAsWindows1252)
{
    ShownEditor shown("");
    clipboard().setText(QString::fromUtf8("\u20AC1\nx\u0101"));
    QTest::keyClick(shown.editor.get(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(documentText(shown->model()), "\x80" "1\nx?") << "a character without a byte becomes ?";
}

TEST(Clipboard, CutTakesTheSelectionAwayAsOneUndoStep)
{
    ShownEditor shown("call Foo()\n");
    shown->model().setSelection({1, 6}, {1, 9});
    QTest::keyClick(shown.editor.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard().text(), QStringLiteral("Foo"));
    EXPECT_EQ(documentText(shown->model()), "call ()");
    shown->model().undo();
    EXPECT_EQ(documentText(shown->model()), "call Foo()");
}

TEST(Clipboard, AnEmptyClipboardPastesNothing)
{
    ShownEditor shown("abc");
    clipboard().clear();
    QTest::keyClick(shown.editor.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(documentText(shown->model()), "abc");
    EXPECT_FALSE(shown->Modified());
}

TEST(Clipboard, AMalformedPrivateBlockFallsBackToThePlainText)
{
    ShownEditor shown("");
    auto *data = new QMimeData;
    data->setText(QStringLiteral("plain"));
    data->setData(kEditorBlockMimeType, QByteArray("\x07junk")); // unknown mode, no final zero
    clipboard().setMimeData(data);
    QTest::keyClick(shown.editor.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(documentText(shown->model()), "plain");
}

} // namespace
} // namespace qm::test
