// Cut, copy and paste through the system clipboard: the plain text, the private block and the code page.
#include "ViewTestSupport.h"

#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// The clipboard is one object for the whole process, so each test sets or reads it itself.
QClipboard &clipboard() { return *QGuiApplication::clipboard(); }

TEST(Clipboard, CopyPutsThePlainTextAndThePrivateBlock)
{
    ShownEditor shown("one\ntw\x80o\n");
    // A column selection from {1, 2} to {2, 4} takes columns 2 to 3 of each line: "ne" and
    // "w\x80".
    shown->model().setSelectionMode(TSynSelectionMode::smColumn);
    shown->model().setSelection({1, 2}, {2, 4});
    QTest::keyClick(shown.editor.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = clipboard().mimeData();
    ASSERT_NE(data, nullptr);
    // The plain text is converted to Unicode and joined with '\n', so byte 0x80 becomes U+20AC.
    EXPECT_EQ(data->text(), QStringLiteral("ne\nw\u20AC"));
    // The private block keeps the raw bytes and CR LF, framed by a mode byte in front and a zero
    // byte at the end.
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
    // The source copies through execute rather than a key, so only the target editor receives key
    // events.
    source->model().execute(TSynEditorCommand::ecCopy);

    shown->setCaretPos({1, 2});
    // Each line of the column block goes in at column 2 of successive lines, not as a line break.
    QTest::keyClick(shown.editor.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(documentText(shown->model()), "axybc\nazwbc") << "pasted as a column block";
}

TEST(Clipboard, PlainTextFromAnotherProgramIsPastedAsWindows1252)
{
    ShownEditor shown("");
    // Text from outside arrives only as plain text, with no private block, so it is converted:
    // U+20AC becomes byte 0x80.
    clipboard().setText(QString::fromUtf8("\u20AC1\nx\u00E9"));
    QTest::keyClick(shown.editor.get(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(documentText(shown->model()), "\x80" "1\nx\xE9");
    // A character without a byte is never stored as "?": unless the document becomes UTF-8 (no one
    // is asked here), nothing is pasted.
    clipboard().setText(QString::fromUtf8("x\u0101"));
    QTest::keyClick(shown.editor.get(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(documentText(shown->model()), "\x80" "1\nx\xE9");
}

TEST(Clipboard, Utf8DocumentsCopyAndPasteTheirCharacters)
{
    ShownEditor shown("\xD0\x9F\xE4\xBD\xA0\n");
    // The load detected valid UTF-8; the assertion guards the byte expectations below.
    ASSERT_EQ(shown->model().encoding(), TextEncoding::Utf8);
    // Columns 1 to 6 span five bytes: a two-byte and a three-byte character.
    shown->model().setSelection({1, 1}, {1, 6});
    QTest::keyClick(shown.editor.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard().text(), QString::fromUtf8("\u041F\u4F60"));
    clipboard().setText(QString::fromUtf8("\u00E9\u20AC\U0001F600"));
    shown->setCaretPos({1, 6});
    QTest::keyClick(shown.editor.get(), Qt::Key_V, Qt::ControlModifier);
    // Pasted characters are stored as UTF-8, including a four-byte one that Windows-1252 could not
    // hold.
    EXPECT_EQ(documentText(shown->model()), "\xD0\x9F\xE4\xBD\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(Clipboard, CutTakesTheSelectionAwayAsOneUndoStep)
{
    ShownEditor shown("call Foo()\n");
    // Columns 6 to 9 of "call Foo()" select "Foo".
    shown->model().setSelection({1, 6}, {1, 9});
    QTest::keyClick(shown.editor.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard().text(), QStringLiteral("Foo"));
    EXPECT_EQ(documentText(shown->model()), "call ()");
    // A single undo restores the text, so the cut was one step.
    shown->model().undo();
    EXPECT_EQ(documentText(shown->model()), "call Foo()");
}

TEST(Clipboard, AnEmptyClipboardPastesNothing)
{
    ShownEditor shown("abc");
    clipboard().clear();
    QTest::keyClick(shown.editor.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(documentText(shown->model()), "abc");
    // Pasting nothing leaves the modified flag clear.
    EXPECT_FALSE(shown->Modified());
}

TEST(Clipboard, AMalformedPrivateBlockFallsBackToThePlainText)
{
    ShownEditor shown("");
    // setMimeData takes ownership of the object, so it is created with new and never deleted here.
    auto *data = new QMimeData;
    data->setText(QStringLiteral("plain"));
    data->setData(kEditorBlockMimeType, QByteArray("\x07junk")); // unknown mode, no final zero
    clipboard().setMimeData(data);
    QTest::keyClick(shown.editor.get(), Qt::Key_V, Qt::ControlModifier);
    // An unusable private block is ignored and the plain text is pasted instead.
    EXPECT_EQ(documentText(shown->model()), "plain");
}

} // namespace
} // namespace qm::test
