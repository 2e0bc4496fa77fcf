// A light scan of one JASS line into words, literals, comments and marks, for lookups at a column.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class LinePieceKind { Word, Number, String, Rawcode, Comment, Mark, Blank };

// One piece of a line: bytes [start, start + length) from 0. A string or rawcode that the line
// ends inside is not closed.
struct LinePiece {
    LinePieceKind kind = LinePieceKind::Blank;
    int start = 0;
    int length = 0;
    bool closed = true;
};

// Pieces in order, covering the whole line; a mark is one byte ("(", ",", "+"...). Blanks and
// bytes the language has no use for are Blank pieces.
std::vector<LinePiece> scanJassLine(std::string_view line);

// A name and where it stands on its line: columns [startColumn, endColumn) from 1.
struct NameSpan {
    std::string name;
    int startColumn = 1;
    int endColumn = 1;
    bool operator==(const NameSpan &) const = default;
};

// The name whose character is at `column` (under the mouse); none on anything else, including a
// word inside a string or comment.
std::optional<NameSpan> nameAtColumn(std::string_view line, int column);

// The name the caret at `column` touches: the one its character is in, else the one just before it.
std::optional<NameSpan> nameAtCaret(std::string_view line, int column);

// The innermost call the caret at `column` stands in the argument list of: the function's name,
// the column of the name, and which argument (from 0) the caret is in. None outside every call,
// inside a comment, or after the ")" that ends the call. Strings, rawcodes and grouping
// parentheses inside the arguments are followed; keywords before "(" ("if(", "not(") group.
struct CallContext {
    std::string name;
    int nameColumn = 1;
    int activeParameter = 0;
    bool operator==(const CallContext &) const = default;
};
std::optional<CallContext> callAtCaret(std::string_view line, int column);

} // namespace qm
