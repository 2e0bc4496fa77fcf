// Tidy Code: re-indents JASS lines by their block structure and changes nothing else about them.
#pragma once

#include "editor/model/LineBatch.h"

#include <string>
#include <string_view>

namespace qm {

// The indentation unit a script already uses: the most common step by which a code line is indented
// further than the code line before it (2, 3, 4 or 8 spaces, or a tab); 4 spaces when there is none.
// `text` is the script's lines, each followed by LF.
std::string detectIndentUnit(const std::string &text);

// The new text of lines [first, first + count) (0-based) of `text` (every line followed by LF, no CR),
// the rest of the script giving their context:
// - each line stands at its block level in the script's own indentation unit: one level inside
//   globals, a function, if/elseif/else branches and loop; a closing or middle keyword at its
//   opener's level; type, native, globals and function at column 1; a comment-only line at the
//   level of the next code line. Unbalanced blocks never take the level below zero; a top-level
//   declaration starts afresh;
// - blank lines become empty and trailing blanks go;
// - a line that begins inside a string literal (or a rawcode, which may hold a line break) stays
//   exactly as it is, and a line that ends inside one keeps its trailing blanks (they belong to it).
// Nothing else changes: no line is joined, split or moved, nothing inside a line is respaced.
LineBatch tidyLines(const std::string &text, int first, int count);

} // namespace qm
