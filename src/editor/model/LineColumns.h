// The one place that knows how a line's bytes become characters and screen cells in the document's encoding.
#pragma once

#include "TextEncoding.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Columns are from 1, as in TextPos: a byte column stands before a byte of the line; a display
// column is a cell of the monospaced view. In Windows-1252 every byte is one character and one
// cell; in UTF-8 a character is one to four bytes and one cell, or two for an East Asian wide one.
// A tab shows as the cells up to the next multiple of kTabWidth (TabExpansion.h) in both. A column
// past the end of the line keeps its distance from the line's end (those cells are blanks).

// A combining mark (nonspacing or enclosing) is drawn on the character before it and takes no cell:
// with it, that character is one unit for the caret, selection and deletion.
bool joinsPreviousCharacter(char32_t character);
// How many cells a character takes: 2 for East Asian wide and fullwidth characters, 0 for a
// combining mark, else 1.
int cellWidthOf(char32_t character);

// Character steps; in UTF-8 a character with its combining marks is one step. The byte column of the
// character that holds `column` (the column itself when it stands on a character's first byte or past
// the end).
int characterStart(std::string_view line, int column, TextEncoding encoding);
// The column after the character at `column` (one more past the end).
int nextCharacterColumn(std::string_view line, int column, TextEncoding encoding);
// The column of the character before `column` (one less past the end; 1 stays 1).
int previousCharacterColumn(std::string_view line, int column, TextEncoding encoding);

// The display column where a byte column is shown (a column inside a character counts as its start).
int displayColumnOf(std::string_view line, int byteColumn, TextEncoding encoding);
// A place on a line as the column functions walk it: a character's first byte (0-based) and its cell.
struct CellCursor {
    int byteIndex = 0;
    int cell = 0;
};
// Walks a UTF-8 line from `from` (a character start) over the whole characters that end at or before
// byte `byteIndex`; how a caller that asks about one long line again and again continues from its last
// answer instead of from the line's start.
CellCursor advanceCells(std::string_view line, CellCursor from, int byteIndex);
// The same place found backwards from `from`, for a caret that stepped back a little; none when a tab
// lies between (its width depends on what stands before it) or the way back is long.
std::optional<CellCursor> retreatCells(std::string_view line, CellCursor from, int byteIndex);

// Steps back from `from` to the character that holds cell `cell` (or starts at it); none when a tab
// lies between or the way back is long.
std::optional<CellCursor> retreatToCell(std::string_view line, CellCursor from, int cell);

// The byte column shown at a display column: inside a tab or a wide character the nearer of its two
// edges, so a click lands between characters, never inside one.
int byteColumnOf(std::string_view line, int displayColumn, TextEncoding encoding);

// The line as handed to the highlighter and painted: tabs replaced by spaces up to the next tab
// stop counted in cells; every other byte kept.
void expandTabs(std::string_view line, std::string &out, TextEncoding encoding);

// A UTF-8 display line taken apart into cells for painting: each character with its first cell,
// and the cell of every byte (a byte inside a character has its character's cell), so tokens in
// byte offsets become cell ranges. Only the characters that start before `cellLimit` are taken (the
// painter needs no more than the view's right edge), so a very long line costs what is shown.
// Reused between lines.
struct Utf8LineCells {
    std::vector<char32_t> characters;
    std::vector<int> firstCell;  // per character taken, plus one entry for the cell after the last one
    std::vector<int> cellOfByte; // per byte taken from `start` on, plus one entry for the end
    CellCursor start;            // where the taking began: the line's start, or a known place on a long line
    int cellCount() const { return firstCell.empty() ? 0 : firstCell.back(); }
    // The cell of a byte of the display text; bytes past those taken give cellCount(), bytes before
    // the start the start's cell.
    int cellOf(int byteOffset) const;
    void build(std::string_view displayText, int cellLimit = std::numeric_limits<int>::max(), CellCursor from = {});
};

} // namespace qm
