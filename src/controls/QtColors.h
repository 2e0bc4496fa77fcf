// Turns the program's TColor values into Qt colours, resolving system colours through the application palette.
#pragma once

#include "platform/Colors.h"

#include <QColor>

namespace qm {

// A plain colour as it stands; a system colour as the application's palette gives it now (an
// unknown system colour index gives black, as the desktop does). clNone gives an invalid QColor:
// the caller uses its own colour instead.
QColor toQColor(TColor color);

// The same resolution as a 0x00BBGGRR value; clNone comes back unchanged.
TColor ColorToRGB(TColor color);

// An opaque Qt colour as a plain TColor.
TColor fromQColor(const QColor &color);

} // namespace qm
