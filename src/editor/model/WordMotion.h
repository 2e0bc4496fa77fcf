// Word boundaries within one line, by a set of word characters (the highlighter's identifier characters).
#pragma once

#include "editor/highlighter/SynCustomHighlighter.h"

#include <string_view>
#include <utility>

namespace qm {

// Columns are from 1, as in TextPos; a column past the end of the line counts as the line's end.

// The column where the next word starts after `column` (skipping the rest of a word the column is
// in), or the column just past the line's end when no word follows.
int nextWordStart(std::string_view text, int column, const TSynIdentChars &wordChars);

// The column where the first word of the line starts, or the column past its end when it has none.
int firstWordStart(std::string_view text, const TSynIdentChars &wordChars);

// The column where the word before `column` starts (the word the column stands in or after), or 0
// when no word starts before the column.
int previousWordStart(std::string_view text, int column, const TSynIdentChars &wordChars);

// The columns [start, end) of the word at or just before `column`, for double-click selection; an
// empty range at the column when neither character beside it belongs to a word.
std::pair<int, int> wordBoundsAt(std::string_view text, int column, const TSynIdentChars &wordChars);

// Letters, digits and "_": word characters when no highlighter is attached.
TSynIdentChars defaultWordCharacters();

} // namespace qm
