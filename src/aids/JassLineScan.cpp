// Scanning a line and finding the name or call at a column.
#include "aids/JassLineScan.h"

#include "jass/Token.h"

#include <algorithm>

namespace qm {
namespace {

// Only ASCII letters count, so bytes above 127 are never part of a word; scanJassLine makes them
// Blank pieces.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) { return isLetter(c) || isDigit(c) || c == '_'; }

// A linear search of the keyword table. It is used when a '(' follows a word, to tell a grouping
// keyword such as if or not from a call.
bool isKeyword(std::string_view word)
{
    return std::any_of(std::begin(jass::kKeywords), std::end(jass::kKeywords),
                       [&](const jass::KeywordEntry &keyword) { return keyword.text == word; });
}

// The end of a quoted literal that opens at `start`; sets closed when its closing quote is on the line.
int quotedEnd(std::string_view line, int start, char quote, bool &closed)
{
    // A backslash skips the byte after it, so an escaped quote does not close the literal.
    // Example: for "a\"b" starting at 0, the scan passes a, jumps over \" and closes on the last
    // quote, returning 6, one past it.
    int at = start + 1;
    const int size = static_cast<int>(line.size());
    while (at < size) {
        if (line[at] == '\\' && at + 1 < size) {
            at += 2;
            continue;
        }
        if (line[at++] == quote) {
            closed = true;
            return at;
        }
    }
    // An unclosed literal runs to the line's end, so its String or Rawcode piece covers the rest
    // of the line.
    closed = false;
    return size;
}

} // namespace

std::vector<LinePiece> scanJassLine(std::string_view line)
{
    std::vector<LinePiece> pieces;
    const int size = static_cast<int>(line.size());
    int at = 0;
    while (at < size) {
        const char c = line[at];
        // Defaults to a one-byte Mark, so any byte not matched below, such as an operator or a
        // bracket, becomes a single piece and the loop always advances.
        LinePiece piece{LinePieceKind::Mark, at, 1, true};
        if (isLetter(c) || c == '_') {
            int end = at + 1;
            while (end < size && isWordChar(line[end])) ++end;
            piece = {LinePieceKind::Word, at, end - at, true};
        } else if (isDigit(c) || c == '$' || (c == '.' && at + 1 < size && isDigit(line[at + 1]))) {
            int end = at + 1;
            while (end < size && (isWordChar(line[end]) || line[end] == '.')) ++end;
            piece = {LinePieceKind::Number, at, end - at, true};
        } else if (c == '"' || c == '\'') {
            bool closed = false;
            const int end = quotedEnd(line, at, c, closed);
            piece = {c == '"' ? LinePieceKind::String : LinePieceKind::Rawcode, at, end - at, closed};
        } else if (c == '/' && at + 1 < size && line[at + 1] == '/') {
            piece = {LinePieceKind::Comment, at, size - at, true};
        } else if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F) {
            piece.kind = LinePieceKind::Blank;
        }
        pieces.push_back(piece);
        at += piece.length;
    }
    return pieces;
}

std::optional<NameSpan> nameAtColumn(std::string_view line, int column)
{
    // Columns count from 1 and piece starts from 0. Example: a word at byte 4 with length 4 comes
    // back as columns [5, 9).
    const int index = column - 1;
    for (const LinePiece &piece : scanJassLine(line)) {
        if (index < piece.start || index >= piece.start + piece.length) continue;
        // The first piece holding the index decides, so a string, comment or number there gives
        // none even when it contains letters.
        if (piece.kind != LinePieceKind::Word) return std::nullopt;
        return NameSpan{std::string(line.substr(piece.start, piece.length)), piece.start + 1, piece.start + piece.length + 1};
    }
    return std::nullopt;
}

std::optional<NameSpan> nameAtCaret(std::string_view line, int column)
{
    // A caret just after a word's last character sits on the next byte, so this falls back one
    // column; at column 1 there is nothing before it.
    if (std::optional<NameSpan> under = nameAtColumn(line, column)) return under;
    return column > 1 ? nameAtColumn(line, column - 1) : std::nullopt;
}

std::optional<CallContext> callAtCaret(std::string_view line, int column)
{
    // One open bracket: whether it opened a call, the piece index of the call's name, and the
    // commas seen at this level, which give the argument index.
    struct Frame {
        bool isCall;
        int piece;   // the name's piece for a call
        int commas;
    };
    // The caret is clamped into the line. Pieces starting at or after it are not scanned, so a ')'
    // right at the caret still leaves the call open.
    const int caret = std::clamp(column - 1, 0, static_cast<int>(line.size()));
    const std::vector<LinePiece> pieces = scanJassLine(line);
    std::vector<Frame> frames;
    int lastSignificant = -1;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const LinePiece &piece = pieces[i];
        if (piece.start >= caret) break;
        if (piece.kind == LinePieceKind::Comment) return std::nullopt; // the caret is in the comment
        // A literal the caret stands inside is an argument being typed: the call still holds.
        if (piece.kind == LinePieceKind::Blank) continue;
        if (piece.kind == LinePieceKind::Mark) {
            const char mark = line[piece.start];
            if (mark == '(' || mark == '[') {
                // A '(' opens a call only right after a word that is not a keyword. A '[', or a
                // '(' after anything else, only groups, but it still gets a frame so that its
                // closer pops it and not the call's.
                const bool afterName = mark == '(' && lastSignificant >= 0 &&
                                       pieces[lastSignificant].kind == LinePieceKind::Word &&
                                       !isKeyword(line.substr(pieces[lastSignificant].start, pieces[lastSignificant].length));
                frames.push_back({afterName, lastSignificant, 0});
            } else if ((mark == ')' || mark == ']') && !frames.empty()) {
                frames.pop_back();
            } else if (mark == ',' && !frames.empty()) {
                ++frames.back().commas;
            }
        }
        // Blanks skip this update, so the word before '(' is still found across spaces, as in F
        // (x).
        lastSignificant = i;
    }
    // Going from the innermost frame outward, the first call wins. Example: "F(a, (b" has a
    // grouping frame inside F's frame, whose comma count is 1, so the result is F with
    // activeParameter 1.
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
        if (!frame->isCall) continue;
        const LinePiece &name = pieces[frame->piece];
        return CallContext{std::string(line.substr(name.start, name.length)), name.start + 1, frame->commas};
    }
    return std::nullopt;
}

} // namespace qm
