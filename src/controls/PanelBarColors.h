// The panel bar's colour arithmetic: Darken and Gradient on 0x00BBGGRR colours.
#pragma once

#include "platform/Colors.h"

#include <functional>

namespace qm {

// Turns a system colour into the RGB value the desktop gives it now; plain colours come back unchanged.
using TColorResolver = std::function<TColor(TColor)>;

// Subtracts 47 from red, green and blue of the resolved colour. Each channel wraps round modulo 256
// (30 becomes 239): the bar's look depends on that, so there is no clamping.
TColor Darken(TColor color, const TColorResolver &toRGB);

// The colour at step index (1 .. count) of a gradient of count steps from start to end, each channel
// rounded to the nearest integer with halves away from zero. Throws std::out_of_range
// "ColorIndex can't be less than 1 or greater than <count>" for an index outside 1 .. count.
// A gradient of one step is just its start colour.
TColor Gradient(TColor start, TColor end, int count, int index, const TColorResolver &toRGB);

} // namespace qm
