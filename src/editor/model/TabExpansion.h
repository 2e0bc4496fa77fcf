// How a line is shown: tab characters expanded to spaces, and the mapping between byte columns and display columns.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// A tab advances to the next multiple of this many columns.
constexpr int kTabWidth = 8;

// The line as it is painted and handed to the highlighter: each tab becomes the spaces up to the
// next tab stop; every other byte stays one column. Writes into `out` (reused between lines).
void expandTabs(std::string_view line, std::string &out, int tabWidth = kTabWidth);

// Columns are from 1. The display column where byte column `byteColumn` of the line is shown; a
// column past the end of the line keeps its distance from the line's end.
int displayColumnOf(std::string_view line, int byteColumn, int tabWidth = kTabWidth);

// The byte column shown at display column `displayColumn`: a display column inside a tab's spaces
// gives the tab's own column when it lies in the tab's left half and the column after it otherwise,
// so a click lands on the nearer edge. Past the end of the line the distance is kept.
int byteColumnOf(std::string_view line, int displayColumn, int tabWidth = kTabWidth);

} // namespace qm
