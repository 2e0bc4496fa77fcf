// Selection spans in display columns, so tabs before the selection shift it as they shift the text.
#include "SelectionSpan.h"

#include "editor/model/LineColumns.h"

#include <algorithm>

namespace qm {

// Lines outside [begin.line, end.line] and an empty selection get an empty span; the -1s shift
// every result to columns from 0.
SelectionSpan selectionSpanOnLine(const SelectionShape &selection, int lineNumber, std::string_view line)
{
    if (lineNumber < selection.begin.line || lineNumber > selection.end.line || selection.begin == selection.end)
        return {};
    const auto displayColumnOf = [&selection](std::string_view text, int column) {
        return qm::displayColumnOf(text, column, selection.encoding);
    };
    switch (selection.mode) {
    case TSynSelectionMode::smLine:
        return {0, SelectionSpan::kToRightEdge};
    case TSynSelectionMode::smColumn:
        // In UTF-8 the column bounds already are display columns; otherwise the tabs before them
        // are expanded first.
        if (selection.encoding == TextEncoding::Utf8) return {selection.columnFirst - 1, selection.columnLast - 1};
        return {displayColumnOf(line, selection.columnFirst) - 1, displayColumnOf(line, selection.columnLast) - 1};
    case TSynSelectionMode::smNormal:
        break;
    }
    // The column from 0 just past the text; the first and last lines stop there.
    const int textEnd = displayColumnOf(line, static_cast<int>(line.size()) + 1) - 1;
    const int begin = lineNumber == selection.begin.line
                          ? std::min(displayColumnOf(line, selection.begin.column) - 1, textEnd)
                          : 0;
    if (lineNumber == selection.end.line)
        return {begin, std::min(displayColumnOf(line, selection.end.column) - 1, textEnd)};
    // A line the selection runs across covers one more cell, for its line break.
    return {begin, textEnd + 1};
}

} // namespace qm
