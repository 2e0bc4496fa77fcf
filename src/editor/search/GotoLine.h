// What Go to Line accepts: "120", "120:15" and an error list item "Line 120:15: ...", and where the caret goes.
#pragma once

#include "editor/model/TextPos.h"

#include <optional>
#include <string_view>

namespace qm {

struct GotoTarget {
    int line = 1;
    std::optional<int> column;
};

// A line number (digits), optionally ":" and a column, optionally after "Line " and followed by ":"
// and anything (the error list's form); blanks around are ignored. None for any other text. Numbers
// too large for an int saturate (they lead past the end anyway).
std::optional<GotoTarget> parseGotoText(std::string_view text);

// The caret position for a target in a document of `lineCount` lines: a line past the end is the last
// line, line 0 is line 1, and without a column the line's start.
TextPos gotoPosition(const GotoTarget &target, int lineCount);

} // namespace qm
