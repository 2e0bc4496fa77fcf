// Darken and Gradient: per-channel arithmetic on resolved colours.
#include "PanelBarColors.h"

#include <stdexcept>
#include <string>

namespace qm {

namespace {

constexpr int kDarkenStep = 47;

std::uint8_t darkenChannel(std::uint8_t channel) { return static_cast<std::uint8_t>((channel - kDarkenStep) & 0xFF); }

// numerator / denominator (denominator > 0) rounded to the nearest integer, halves away from zero.
int divideRoundingHalfAway(int numerator, int denominator)
{
    const int magnitude = (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

std::uint8_t blendChannel(std::uint8_t start, std::uint8_t end, int count, int index)
{
    if (count == 1) return start; // one step: nothing to spread, and no division by zero
    const int offset = divideRoundingHalfAway((index - 1) * (end - start), count - 1);
    return static_cast<std::uint8_t>(start + offset); // lies between start and end, so within 0 .. 255
}

} // namespace

TColor Darken(TColor color, const TColorResolver &toRGB)
{
    const TColor c = toRGB(color);
    return rgb(darkenChannel(redOf(c)), darkenChannel(greenOf(c)), darkenChannel(blueOf(c)));
}

TColor Gradient(TColor start, TColor end, int count, int index, const TColorResolver &toRGB)
{
    if (index < 1 || index > count)
        throw std::out_of_range("ColorIndex can't be less than 1 or greater than " + std::to_string(count));
    const TColor s = toRGB(start);
    const TColor e = toRGB(end);
    return rgb(blendChannel(redOf(s), redOf(e), count, index), blendChannel(greenOf(s), greenOf(e), count, index),
               blendChannel(blueOf(s), blueOf(e), count, index));
}

} // namespace qm
