// Keys through QTest: typing, the keystroke table, Tab left to the focus chain, and the key hooks.
#include "ViewTestSupport.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// Press and release go straight to the widget, so any key code can be paired with any text, such
// as key 0 with a character or Ctrl+Shift+Exclam with no text.
void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

TEST(Keyboard, PrintableKeysTypeTheirCharactersAtTheCaret)
{
    ShownEditor shown("");
    QTest::keyClicks(shown.editor.get(), "call X()");
    EXPECT_EQ(documentText(shown->model()), "call X()");
    // Eight characters put the caret at column 9, as columns start at 1.
    EXPECT_EQ(shown->caretPos(), (TextPos{1, 9}));
    EXPECT_TRUE(shown->Modified());
}

TEST(Keyboard, EditsAndCaretMovesAreSignalled)
{
    ShownEditor shown("");
    QSignalSpy text(shown.editor.get(), &TSynEdit::textChanged);
    QSignalSpy modified(shown.editor.get(), &TSynEdit::modifiedFlagChanged);
    QSignalSpy caret(shown.editor.get(), &TSynEdit::caretPositionChanged);
    QTest::keyClick(shown.editor.get(), Qt::Key_A);
    // One keystroke may emit more than one text or caret signal, so only a lower bound is checked.
    EXPECT_GE(text.count(), 1);
    EXPECT_GE(caret.count(), 1);
    // The modified signal fires once per change of the flag: true after typing, false after the
    // undo.
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(modified.takeFirst().at(0).toBool());
    QTest::keyClick(shown.editor.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(modified.count(), 1);
    EXPECT_FALSE(modified.takeFirst().at(0).toBool()) << "undoing every edit clears the flag";
}

TEST(Keyboard, TableKeysRunTheirCommandsAndTypeNothing)
{
    ShownEditor shown("");
    QTest::keyClicks(shown.editor.get(), "abc");
    QTest::keyClick(shown.editor.get(), Qt::Key_Left);
    // Left puts the caret between "b" and "c", so Backspace removes "b".
    QTest::keyClick(shown.editor.get(), Qt::Key_Backspace);
    EXPECT_EQ(documentText(shown->model()), "ac");
    QTest::keyClick(shown.editor.get(), Qt::Key_Return);
    EXPECT_EQ(documentText(shown->model()), "a\nc");
    QTest::keyClick(shown.editor.get(), Qt::Key_A, Qt::ControlModifier); // select all
    // The selected text joins lines with CR LF, whatever the document's line breaks.
    EXPECT_EQ(shown->selectedText(), "a\r\nc");
    QTest::keyClick(shown.editor.get(), Qt::Key_Z, Qt::ControlModifier); // undo the line break
    EXPECT_EQ(documentText(shown->model()), "ac");
    QTest::keyClick(shown.editor.get(), Qt::Key_Backspace, Qt::AltModifier); // the other undo key
    EXPECT_EQ(documentText(shown->model()), "abc");
}

TEST(Keyboard, ShiftedDigitsMakeTheBookmarkShortcutsOfTheDigitKeys)
{
    ShownEditor shown("one\ntwo\nthree\n");
    shown->setCaretPos({3, 2});
    // An X11 keyboard reports Ctrl+Shift+1 as the shifted symbol.
    sendKey(shown.editor.get(), Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, QString());
    // Ctrl+Shift+1 set bookmark 1 on the caret's line.
    ASSERT_TRUE(shown->model().bookmark(1));
    EXPECT_EQ(shown->model().bookmark(1)->line, 3);
    shown->setCaretPos({1, 1});
    QTest::keyClick(shown.editor.get(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(shown->caretLine(), 3);
}

TEST(Keyboard, InsertSwitchesToOverwriting)
{
    ShownEditor shown("abcd");
    QTest::keyClick(shown.editor.get(), Qt::Key_Insert);
    // Insert toggles the mode; in overwrite mode "XY" replaces "ab".
    EXPECT_FALSE(shown->model().insertMode());
    QTest::keyClicks(shown.editor.get(), "XY");
    EXPECT_EQ(documentText(shown->model()), "XYcd");
}

TEST(Keyboard, TabAndShiftTabMoveTheFocusAndTypeNothing)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    // addWidget reparents both line edits and the editor to window, which then destroys them.
    auto *editor = new TSynEdit;
    auto *after = new QLineEdit;
    layout->addWidget(before);
    layout->addWidget(editor);
    layout->addWidget(after);
    editor->model().loadFromBytes("x");
    window.show();
    // The window must be exposed and active for the focus changes below to take effect.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    // Tab moved focus only; the document and its modified flag are unchanged.
    EXPECT_EQ(documentText(editor->model()), "x");
    EXPECT_FALSE(editor->Modified());
}

TEST(Keyboard, TabIsNotTypedEvenWithNowhereElseForTheFocusToGo)
{
    ShownEditor shown("x");
    // A lone editor has nowhere to pass focus to, yet Tab still types nothing.
    QTest::keyClick(shown.editor.get(), Qt::Key_Tab);
    EXPECT_EQ(documentText(shown->model()), "x");
}

TEST(Keyboard, KeyDownHooksRunInJoinOrderBeforeTheTableAndCanConsumeAKey)
{
    ShownEditor shown("ab");
    shown->setCaretPos({1, 3});
    std::vector<std::string> order;
    shown->joinKeyDown([&](const EditorKey &key) { order.push_back("1:" + std::to_string(key.shortcut)); return false; });
    shown->joinKeyDown([&](const EditorKey &key) {
        order.push_back("2:" + std::to_string(key.shortcut));
        // The second hook consumes Ctrl+Space and Backspace and lets every other key through.
        return key.shortcut == shortcut(vk::Space, scCtrl) || key.shortcut == shortcut(vk::Back);
    });
    QTest::keyClick(shown.editor.get(), Qt::Key_Space, Qt::ControlModifier);
    // Pressing Ctrl itself is a key-down too, as on the desktop; then comes Ctrl+Space.
    EXPECT_EQ(order, (std::vector<std::string>{"1:16401", "2:16401", "1:16416", "2:16416"}));
    QTest::keyClick(shown.editor.get(), Qt::Key_Backspace); // consumed before the table saw it
    // Backspace was consumed by a hook, so the table never deleted "b".
    EXPECT_EQ(documentText(shown->model()), "ab");
    QTest::keyClick(shown.editor.get(), Qt::Key_Left); // not consumed: the table moves the caret
    // Left is not consumed, so the table moves the caret from column 3 to 2.
    EXPECT_EQ(shown->caretPos(), (TextPos{1, 2}));
}

TEST(Keyboard, AKeyConsumedOnKeyDownTypesNoCharacter)
{
    ShownEditor shown("x");
    shown->setCaretPos({1, 2});
    // The ticket is kept so the hook can be removed below.
    const int ticket = shown->joinKeyDown([](const EditorKey &key) { return key.shortcut == shortcut(vk::Space, scShift); });
    QTest::keyClick(shown.editor.get(), Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(shown.editor.get(), Qt::Key_Y);
    // The consumed Shift+Space typed no space; only "y" followed.
    EXPECT_EQ(documentText(shown->model()), "xy");
    shown->leaveKeyDown(ticket);
    QTest::keyClick(shown.editor.get(), Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(shown.editor.get(), Qt::Key_Z);
    // Once the hook has left, Shift+Space types its space again.
    EXPECT_EQ(documentText(shown->model()), "xy z");
}

TEST(Keyboard, KeyPressHooksSeeTheCharactersTheTableLeavesAndCanConsumeThem)
{
    ShownEditor shown("");
    std::u32string seen;
    shown->joinKeyPress([&](char32_t character) {
        seen += character;
        // Only '(' is consumed, so it is seen but not typed.
        return character == U'(';
    });
    QTest::keyClicks(shown.editor.get(), "f(x");
    QTest::keyClick(shown.editor.get(), Qt::Key_Backspace); // the table's: the hooks never see it
    EXPECT_EQ(seen, U"f(x");
    // "f" and "x" were typed and Backspace removed "x"; the hooks saw no character for Backspace.
    EXPECT_EQ(documentText(shown->model()), "f");
}

TEST(Keyboard, CharactersAreTypedAsWindows1252Bytes)
{
    ShownEditor shown("");
    sendKey(shown.editor.get(), 0, Qt::NoModifier, QString::fromUtf8("\u20AC"));   // euro sign: byte 0x80
    sendKey(shown.editor.get(), 0, Qt::NoModifier, QString::fromUtf8("\u00E9"));   // e acute: byte 0xE9
    sendKey(shown.editor.get(), 0, Qt::NoModifier, QString::fromUtf8("\u0101"));   // a macron: no byte, not typed
    sendKey(shown.editor.get(), 0, Qt::NoModifier, QString::fromUtf8("\U0001F600")); // outside the code page
    // Only characters with a Windows-1252 byte reach the document; the other two are dropped, not
    // replaced.
    EXPECT_EQ(documentText(shown->model()), "\x80\xE9");
}

TEST(Keyboard, ComposedTextIsTypedWhenItIsCommitted)
{
    ShownEditor shown("");
    QInputMethodEvent composing(QStringLiteral("\u00B4"), {});
    QApplication::sendEvent(shown.editor.get(), &composing);
    // Text still being composed is not typed.
    EXPECT_EQ(documentText(shown->model()), "");
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8("\u00E9\u0101"));
    QApplication::sendEvent(shown.editor.get(), &committed);
    // Only the committed string is typed, and its character without a code-page byte is dropped.
    EXPECT_EQ(documentText(shown->model()), "\xE9");
}

TEST(Keyboard, AltWithALetterTypesNothing)
{
    ShownEditor shown("");
    sendKey(shown.editor.get(), Qt::Key_X, Qt::AltModifier, QStringLiteral("x"));
    // Alt+X gives no character, as the AltLetter row of the key table expects.
    EXPECT_EQ(documentText(shown->model()), "");
}

} // namespace
} // namespace qm::test
