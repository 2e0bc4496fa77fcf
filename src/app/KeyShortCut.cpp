// The mapping between Qt's key codes and virtual-key codes.
#include "KeyShortCut.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace qm {

namespace {

// Keys whose codes do not follow from a range (letters, digits and function keys do).
constexpr std::array<std::pair<int, std::uint8_t>, 17> kNamedKeys{{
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
}};

// F1 to F24 convert as one contiguous run in both directions; a Qt key past F24 gets no
// virtual-key code.
constexpr int kFunctionKeyCount = 24;

// Ranges are tried before the table. Qt::Key_C lies two past Qt::Key_A, so it gives vk::KeyA + 2.
// A result of 0 means the key has no code.
std::uint8_t virtualKeyOf(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint8_t>(vk::KeyA + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::uint8_t>(vk::Key0 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeyCount)
        return static_cast<std::uint8_t>(vk::F1 + (qtKey - Qt::Key_F1));
    for (const auto &[key, code] : kNamedKeys)
        if (key == qtKey)
            return code;
    return 0;
}

// The table is searched in order, so a code shared by two Qt keys returns the first one: vk::Tab
// gives Qt::Key_Tab rather than Qt::Key_Backtab, and vk::Return gives Qt::Key_Return.
int qtKeyOf(std::uint8_t virtualKey)
{
    if (virtualKey >= vk::KeyA && virtualKey < vk::KeyA + 26)
        return Qt::Key_A + (virtualKey - vk::KeyA);
    if (virtualKey >= vk::Key0 && virtualKey < vk::Key0 + 10)
        return Qt::Key_0 + (virtualKey - vk::Key0);
    if (virtualKey >= vk::F1 && virtualKey < vk::F1 + kFunctionKeyCount)
        return Qt::Key_F1 + (virtualKey - vk::F1);
    for (const auto &[key, code] : kNamedKeys)
        if (code == virtualKey)
            return key;
    return 0;
}

} // namespace

TShortCut shortCutOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const std::uint8_t key = virtualKeyOf(qtKey);
    if (key == 0)
        return scNone;
    TShortCut bits = scNone;
    // Qt::Key_Backtab maps to vk::Tab, so Shift is added here even when the event carries no Shift
    // modifier. That keeps Shift+Tab as Tab plus scShift.
    if (modifiers & Qt::ShiftModifier || qtKey == Qt::Key_Backtab)
        bits |= scShift;
    if (modifiers & Qt::ControlModifier)
        bits |= scCtrl;
    if (modifiers & Qt::AltModifier)
        bits |= scAlt;
    return shortcut(key, bits);
}

TShortCut shortCutOf(const QKeyEvent &event)
{
    return shortCutOf(event.key(), event.modifiers());
}

QKeySequence keySequenceOf(TShortCut value)
{
    const int key = qtKeyOf(keyOf(value));
    // Either scNone or a key with no Qt counterpart yields an empty sequence, which a menu shows
    // as no shortcut.
    if (value == scNone || key == 0)
        return {};
    int modifiers = 0;
    if (value & scShift)
        modifiers |= Qt::SHIFT;
    if (value & scCtrl)
        modifiers |= Qt::CTRL;
    if (value & scAlt)
        modifiers |= Qt::ALT;
    // Qt packs the key code and the modifier flags into one integer for the sequence.
    return QKeySequence(key | modifiers);
}

} // namespace qm
