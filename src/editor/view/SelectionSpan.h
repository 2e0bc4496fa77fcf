// Which display columns of one line the selection covers, for each selection mode.
#pragma once

#include "editor/model/TextEncoding.h"
#include "editor/model/TextPos.h"

#include <limits>
#include <string_view>

namespace qm {

// Display columns [begin, end) from 0; end may lie past the line's text (painted up to there) and is
// kToRightEdge when the selection runs to the right edge of the view.
struct SelectionSpan {
    static constexpr int kToRightEdge = std::numeric_limits<int>::max();
    int begin = 0;
    int end = 0;
    bool empty() const { return end <= begin; }
};

// The selection as the model holds it: its ordered ends, its mode and, for column mode, the byte
// columns [first, last) it covers on every line (in UTF-8 the display columns, a rectangle of cells).
struct SelectionShape {
    TextPos begin;
    TextPos end;
    TSynSelectionMode mode = TSynSelectionMode::smNormal;
    int columnFirst = 1;
    int columnLast = 1;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// The span on line `lineNumber` whose bytes are `line`. In normal mode a line the selection runs
// across shows one extra cell after its text for the line break; in line mode whole lines are
// covered to the right edge; in column mode the rectangle's columns.
SelectionSpan selectionSpanOnLine(const SelectionShape &selection, int lineNumber, std::string_view line);

} // namespace qm
