// The program's two font faces as Qt fonts, with look-alikes where the named faces are not installed.
#pragma once

#include <QFont>

namespace qm {

// Character heights in pixels at 96 pixels per inch: 8 points is 11 pixels, 10 points 13, 12 points 16.
constexpr int kDefaultFontPixels = 11;

// "MS Sans Serif" where installed, else a similar sans-serif face (the platform's default sans-serif
// when none of the look-alikes is there either).
QFont SansSerifFont(int pixelHeight = kDefaultFontPixels, bool bold = false);

// "Courier New" where installed, else a similar fixed-pitch face.
QFont FixedPitchFont(int pixelHeight);

} // namespace qm
