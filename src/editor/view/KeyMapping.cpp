// Qt key codes to virtual-key codes, and the character a key produces on the desktop.
#include "KeyMapping.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace qm {

namespace {

// Checked one entry at a time by virtualKeyOf after the letter, digit and function-key ranges. The
// array size must equal the number of entries: too small a count fails to compile.
constexpr std::array<std::pair<int, std::uint8_t>, 36> kNamedKeys{{
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab}, // Shift+Tab arrives as its own key
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::Prior},
    {Qt::Key_PageDown, vk::Next},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Menu},
    {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Print, 0x2C},
    {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
    // Shifted digits on a US layout.
    {Qt::Key_ParenRight, vk::Key0},
    {Qt::Key_Exclam, vk::Key0 + 1},
    {Qt::Key_At, vk::Key0 + 2},
    {Qt::Key_NumberSign, vk::Key0 + 3},
    {Qt::Key_Dollar, vk::Key0 + 4},
    {Qt::Key_Percent, vk::Key0 + 5},
    {Qt::Key_AsciiCircum, vk::Key0 + 6},
    {Qt::Key_Ampersand, vk::Key0 + 7},
    {Qt::Key_Asterisk, vk::Key0 + 8},
    {Qt::Key_ParenLeft, vk::Key0 + 9},
}};

// F1 to F24 map by offset, so Qt's F5 gives vk::F1 + 4; Qt function keys past F24 get no code.
constexpr int kFunctionKeyCount = 24;

} // namespace

std::uint8_t virtualKeyOf(int qtKey)
{
    // Relies on A to Z being consecutive in both code sets: Qt::Key_C gives vk::KeyA + 2.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::uint8_t>(vk::KeyA + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::uint8_t>(vk::Key0 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeyCount)
        return static_cast<std::uint8_t>(vk::F1 + (qtKey - Qt::Key_F1));
    for (const auto &[key, code] : kNamedKeys)
        if (key == qtKey) return code;
    return 0;
}

TShortCut shortcutOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const std::uint8_t key = virtualKeyOf(qtKey);
    // A key without a virtual-key code gives no shortcut, whatever modifiers are held.
    if (key == 0) return scNone;
    TShortCut bits = scNone;
    // Backtab counts as shifted even when the modifiers arrive without Shift.
    if ((modifiers & Qt::ShiftModifier) || qtKey == Qt::Key_Backtab) bits |= scShift;
    if (modifiers & Qt::ControlModifier) bits |= scCtrl;
    if (modifiers & Qt::AltModifier) bits |= scAlt;
    return shortcut(key, bits);
}

EditorKey editorKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text)
{
    EditorKey key{shortcutOf(qtKey, modifiers), std::nullopt};
    const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
    const bool alt = (modifiers & Qt::AltModifier) != 0;
    // Ctrl and Alt held together pass this check and, after the fixed keys below, type whatever
    // the platform text says.
    if (alt && !ctrl) return key; // Alt with a key is a menu key: it types nothing
    switch (qtKey) {
    // These keys get fixed characters that ignore the platform text, with the Ctrl forms the
    // header lists.
    case Qt::Key_Backspace: key.character = ctrl ? 127 : 8; return key;
    case Qt::Key_Return:
    case Qt::Key_Enter: key.character = ctrl ? 10 : 13; return key;
    case Qt::Key_Escape: key.character = 27; return key;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: key.character = 9; return key;
    default: break;
    }
    if (ctrl && !alt) {
        // Ctrl with a letter gives its control character whatever the platform put into the text.
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) key.character = static_cast<char32_t>(qtKey - Qt::Key_A + 1);
        return key;
    }
    // Counting UCS-4 characters lets a character outside the BMP, two UTF-16 units, count as one,
    // while empty text or text holding several characters gives none.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() == 1) key.character = characters.front();
    return key;
}

EditorKey editorKeyOf(const QKeyEvent &event) { return editorKeyOf(event.key(), event.modifiers(), event.text()); }

} // namespace qm
