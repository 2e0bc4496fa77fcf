// Shortcut values back to Qt key sequences, through the editor's key mapping read the other way.
#include "MenuKeySequence.h"

#include "editor/view/KeyMapping.h"

namespace qm {

namespace {

// The Qt key whose virtual-key code is the given one; 0 when there is none. Digits and letters come
// before the other printable keys, so a digit is never taken for the shifted symbol on its key.
int qtKeyOf(std::uint8_t virtualKey)
{
    const auto matches = [virtualKey](int key) { return virtualKeyOf(key) == virtualKey; };
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        if (matches(key))
            return key;
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        if (matches(key))
            return key;
    if (matches(Qt::Key_Space))
        return Qt::Key_Space;
    // The keys without a character (Esc, the arrows, the function keys...) lie in one block.
    for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0xFF; ++key)
        if (matches(key))
            return key;
    return 0;
}

} // namespace

QKeySequence keySequenceOf(TShortCut value)
{
    const int key = value == scNone ? 0 : qtKeyOf(keyOf(value));
    if (key == 0)
        return {};
    int modifiers = 0;
    if (value & scShift)
        modifiers |= Qt::SHIFT;
    if (value & scCtrl)
        modifiers |= Qt::CTRL;
    if (value & scAlt)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

} // namespace qm
