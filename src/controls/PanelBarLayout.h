// Where the panel bar puts its captions, separators and hit areas, worked out from the caption widths alone.
#pragma once

#include <vector>

namespace qm {

constexpr int kPanelBarHeight = 20;

// One caption's place: its text starts at textLeft; rightEnd = textLeft + width + 4 is the column of
// the separator that follows it (drawn for every caption but the last) and the last column it owns.
struct TTabPlace {
    int textLeft = 0;
    int rightEnd = 0;
    bool operator==(const TTabPlace &) const = default;
};

// Captions in display order: the first text at x 4, each next one 9 columns after the previous width
// (4 to the separator, 5 beyond it).
std::vector<TTabPlace> LayOutTabs(const std::vector<int> &captionWidths);

// The caption owning column x: from just right of the previous caption's rightEnd (column 1 for the
// first caption) up to and including its own rightEnd. -1 for column 0 and beyond the last caption.
int TabAt(const std::vector<TTabPlace> &tabs, int x);

// Top row of a caption text of the given height, centred on row 10: round(10 - height / 2) with a
// half rounded to the even neighbour (height 13 gives 4).
int CaptionTop(int textHeight);

} // namespace qm
