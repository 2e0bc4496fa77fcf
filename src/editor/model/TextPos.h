// Positions in the document (line and column, both from 1) and the selection modes.
#pragma once

#include <compare>
#include <cstdint>

namespace qm {

// A place in the document as the user sees it: line 1 is the first line, column 1 stands before the
// first byte of a line. A column may lie beyond the end of its line (the caret may stand there).
// Every public position in the editor model uses this form; 0-based indexes stay inside the model.
struct TextPos {
    int line = 1;
    int column = 1;

    friend constexpr auto operator<=>(const TextPos &, const TextPos &) = default;
};

// The highest caret column on a line that is not longer than that; a longer line lets the caret
// reach just past its last byte.
constexpr int kMaxCaretColumn = 1024;

// How the range between the selection's two ends is taken. The values are the mode byte of the
// private clipboard entry.
enum class TSynSelectionMode : std::uint8_t {
    smNormal = 0, // from one position to the other, across lines
    smColumn = 1, // the rectangle of columns between the two ends, on every line between them
    smLine = 2,   // whole lines from one end's line to the other's
};

} // namespace qm
