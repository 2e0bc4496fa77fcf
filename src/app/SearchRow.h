// The search row of the right-hand pane's pages: a "Search:" label and a box that fills the row less its margins.
#pragma once

#include <algorithm>

namespace qm::searchrow {

constexpr int kHeight = 41;
constexpr int kLabelLeft = 8;
constexpr int kLabelTop = 12;
constexpr int kBoxLeft = 56; // room for the label
constexpr int kBoxTop = 8;
constexpr int kBoxWidth = 121;
constexpr int kBoxHeight = 21;
constexpr int kBoxRightMargin = 8;

// The box's width in a row of the given width; a row too narrow for the label and margin leaves none.
constexpr int boxWidth(int rowWidth) { return std::max(0, rowWidth - kBoxLeft - kBoxRightMargin); }

} // namespace qm::searchrow
