// The key sequence a menu item shows for its shortcut value.
#pragma once

#include "platform/Shortcut.h"

#include <QKeySequence>

namespace qm {

// Empty for scNone or a key that has no Qt key code.
QKeySequence keySequenceOf(TShortCut shortcut);

} // namespace qm
