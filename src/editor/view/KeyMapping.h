// Key events as the editor takes them: a shortcut value (virtual-key code plus modifier bits) and the character the key types.
#pragma once

#include "platform/Shortcut.h"

#include <Qt>

#include <optional>

class QKeyEvent;

namespace qm {

// `character` is the character a key produces as the desktop delivers it to a window: the typed
// character for a printable key, 8 for Backspace, 13 for Enter, 27 for Esc, the control character
// for Ctrl with a letter, 127 for Ctrl+Backspace; none for a key that produces none (Shift alone,
// the arrows, F5, Alt with a key).
struct EditorKey {
    TShortCut shortcut = scNone;
    std::optional<char32_t> character;
};

// The virtual-key code of a Qt key; 0 for a key without one. Shifted digits of a US layout
// ("!" for 1 and so on) give the digit's code, so Ctrl+Shift+1 is the shortcut it is on the desktop.
std::uint8_t virtualKeyOf(int qtKey);

TShortCut shortcutOf(int qtKey, Qt::KeyboardModifiers modifiers);

// `text` is what the platform says the key types.
EditorKey editorKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);
EditorKey editorKeyOf(const QKeyEvent &event);

} // namespace qm
