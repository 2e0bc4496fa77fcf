// Qt key events as shortcut values (virtual-key code plus Shift, Ctrl and Alt bits) and back.
#pragma once

#include "platform/Shortcut.h"

#include <QKeySequence>

class QKeyEvent;

namespace qm {

// The shortcut value of a key with modifiers; scNone for a key without a virtual-key code here.
TShortCut shortCutOf(int qtKey, Qt::KeyboardModifiers modifiers);
TShortCut shortCutOf(const QKeyEvent &event);

// The key sequence a menu shows for a shortcut value; empty for scNone or an unknown key.
QKeySequence keySequenceOf(TShortCut shortcut);

} // namespace qm
