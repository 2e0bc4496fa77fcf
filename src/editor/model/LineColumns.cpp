// Character steps and cell columns; Windows-1252 keeps the byte-per-cell tab rules, UTF-8 decodes only the line at hand.
#include "LineColumns.h"

#include "TabExpansion.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>

namespace qm {

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

int lengthOf(std::string_view line) { return static_cast<int>(line.size()); }

// The 0-based index of the first byte of the character that holds byte `index`.
int startIndex(std::string_view line, int index)
{
    if (index <= 0 || index >= lengthOf(line) || !isContinuation(line[static_cast<std::size_t>(index)])) return index;
    int lead = index;
    while (lead > 0 && index - lead < 3 && isContinuation(line[static_cast<std::size_t>(lead)])) --lead;
    const DecodedChar decoded = decodeUtf8At(line, static_cast<std::size_t>(lead));
    return lead + decoded.length > index ? lead : index;
}

// More marks than this on one character are taken as characters of their own, so a line of nothing
// but marks cannot make each step walk the whole line.
constexpr int kMostMarks = 32;

// The start of the character (with its marks) that holds the code point starting at byte `start`.
int clusterStart(std::string_view line, int start)
{
    for (int marks = 0; marks < kMostMarks && start > 0 && start < lengthOf(line); ++marks) {
        if (static_cast<unsigned char>(line[static_cast<std::size_t>(start)]) < 0xCC) break; // nothing below U+0300
        if (!joinsPreviousCharacter(decodeUtf8At(line, static_cast<std::size_t>(start)).character)) break;
        start = startIndex(line, start - 1);
    }
    return start;
}

// The end of the marks that follow byte `index` (a code point's end).
int afterMarks(std::string_view line, int index)
{
    for (int marks = 0; marks < kMostMarks && index < lengthOf(line); ++marks) {
        if (static_cast<unsigned char>(line[static_cast<std::size_t>(index)]) < 0xCC) break;
        const DecodedChar decoded = decodeUtf8At(line, static_cast<std::size_t>(index));
        if (!joinsPreviousCharacter(decoded.character)) break;
        index += decoded.length;
    }
    return index;
}

// Cells of the character at byte `index` placed at cell `cell` (a tab reaches the next stop).
struct Step {
    int bytes;
    int cells;
};
Step stepAt(std::string_view line, int index, int cell)
{
    const auto b = static_cast<unsigned char>(line[static_cast<std::size_t>(index)]);
    if (b == '\t') return {1, (cell / kTabWidth + 1) * kTabWidth - cell};
    if (b < 0x80) return {1, 1};
    const DecodedChar decoded = decodeUtf8At(line, static_cast<std::size_t>(index));
    return {decoded.length, cellWidthOf(decoded.character)};
}

} // namespace

bool joinsPreviousCharacter(char32_t character)
{
    if (character < 0x300) return false;
    const auto type = u_charType(static_cast<UChar32>(character));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK;
}

namespace {

int cellWidthFromIcu(char32_t character)
{
    if (joinsPreviousCharacter(character)) return 0;
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

// The widths of the two-byte characters (Latin, Greek, Cyrillic, Hebrew, Arabic... and their marks),
// asked of ICU once: a long line of them costs a table lookup per character.
struct TwoByteWidths {
    std::array<unsigned char, 0x800> width{};
    TwoByteWidths()
    {
        for (char32_t c = 0; c < width.size(); ++c) width[c] = static_cast<unsigned char>(cellWidthFromIcu(c));
    }
};

} // namespace

int cellWidthOf(char32_t character)
{
    if (character < 0x300) return 1;
    if (character < 0x800) {
        static const TwoByteWidths table;
        return table.width[character];
    }
    // The common ideographs and Hangul syllables without asking ICU: a long line of them stays fast.
    if ((character >= 0x4E00 && character <= 0x9FFF) || (character >= 0xAC00 && character <= 0xD7A3)) return 2;
    return cellWidthFromIcu(character);
}

int characterStart(std::string_view line, int column, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252) return column;
    return clusterStart(line, startIndex(line, column - 1)) + 1;
}

int nextCharacterColumn(std::string_view line, int column, TextEncoding encoding)
{
    const int index = column - 1;
    if (encoding == TextEncoding::Windows1252 || index < 0 || index >= lengthOf(line)) return column + 1;
    const int start = startIndex(line, index);
    return afterMarks(line, start + decodeUtf8At(line, static_cast<std::size_t>(start)).length) + 1;
}

int previousCharacterColumn(std::string_view line, int column, TextEncoding encoding)
{
    if (column <= 1) return 1;
    const int index = column - 1;
    if (encoding == TextEncoding::Windows1252 || index > lengthOf(line)) return column - 1;
    return clusterStart(line, startIndex(line, index - 1)) + 1;
}

CellCursor advanceCells(std::string_view line, CellCursor from, int byteIndex)
{
    const int inside = std::min(byteIndex, lengthOf(line));
    while (from.byteIndex < inside) {
        const Step step = stepAt(line, from.byteIndex, from.cell);
        if (from.byteIndex + step.bytes > inside) break; // the index stands inside this character
        from.byteIndex += step.bytes;
        from.cell += step.cells;
    }
    return from;
}

namespace {

// One character back from `from`; false at a tab, whose width depends on what stands before it.
bool stepBack(std::string_view line, CellCursor &from)
{
    const int start = startIndex(line, from.byteIndex - 1);
    const DecodedChar decoded = decodeUtf8At(line, static_cast<std::size_t>(start));
    if (decoded.character == U'\t') return false;
    from.byteIndex = start;
    from.cell -= cellWidthOf(decoded.character);
    return true;
}

} // namespace

std::optional<CellCursor> retreatCells(std::string_view line, CellCursor from, int byteIndex)
{
    constexpr int kLongestWayBack = 256;
    if (from.byteIndex - byteIndex > kLongestWayBack) return std::nullopt;
    while (from.byteIndex > std::max(byteIndex, 0))
        if (!stepBack(line, from)) return std::nullopt;
    return from;
}

std::optional<CellCursor> retreatToCell(std::string_view line, CellCursor from, int cell)
{
    constexpr int kLongestWayBack = 16384;
    const int limit = from.byteIndex - kLongestWayBack;
    while (from.cell > cell && from.byteIndex > 0)
        if (from.byteIndex <= limit || !stepBack(line, from)) return std::nullopt;
    return from;
}

int displayColumnOf(std::string_view line, int byteColumn, TextEncoding encoding)
{
    const int bytesBefore = byteColumn - 1;
    const auto walked = static_cast<std::size_t>(std::clamp(bytesBefore, 0, lengthOf(line)));
    if (encoding == TextEncoding::Windows1252 || isAsciiText(line.substr(0, walked))) return displayColumnOf(line, byteColumn);
    return advanceCells(line, {}, bytesBefore).cell + std::max(0, bytesBefore - lengthOf(line)) + 1;
}

int byteColumnOf(std::string_view line, int displayColumn, TextEncoding encoding)
{
    const int target = displayColumn - 1;
    // The walk looks at no byte past index `target`: an ASCII stretch up to there counts alike in both.
    const auto walked = static_cast<std::size_t>(std::clamp(target + 1, 0, lengthOf(line)));
    if (encoding == TextEncoding::Windows1252 || isAsciiText(line.substr(0, walked))) return byteColumnOf(line, displayColumn);
    int cell = 0;
    int i = 0;
    while (i < lengthOf(line)) {
        const Step step = stepAt(line, i, cell);
        if (step.cells > 0) { // a mark goes with the character before it
            if (cell >= target) return i + 1;
            // Inside a tab or a wide character: its nearer edge.
            if (cell + step.cells > target && (target - cell) * 2 < step.cells) return i + 1;
        }
        cell += step.cells;
        i += step.bytes;
    }
    return lengthOf(line) + std::max(0, target - cell) + 1;
}

void expandTabs(std::string_view line, std::string &out, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252 || line.find('\t') == std::string_view::npos) {
        expandTabs(line, out);
        return;
    }
    out.clear();
    int cell = 0;
    for (int i = 0; i < lengthOf(line);) {
        const Step step = stepAt(line, i, cell);
        if (line[static_cast<std::size_t>(i)] == '\t') out.append(static_cast<std::size_t>(step.cells), ' ');
        else out.append(line.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(step.bytes)));
        i += step.bytes;
        cell += step.cells;
    }
}

void Utf8LineCells::build(std::string_view displayText, int cellLimit, CellCursor from)
{
    characters.clear();
    firstCell.clear();
    cellOfByte.clear();
    start = from;
    int cell = from.cell;
    for (auto i = static_cast<std::size_t>(from.byteIndex); i < displayText.size() && cell < cellLimit;) {
        const auto b = static_cast<unsigned char>(displayText[i]);
        const DecodedChar decoded = b < 0x80 ? DecodedChar{b, 1} : decodeUtf8At(displayText, i);
        characters.push_back(decoded.character);
        firstCell.push_back(cell);
        cellOfByte.insert(cellOfByte.end(), static_cast<std::size_t>(decoded.length), cell);
        cell += b < 0x80 ? 1 : cellWidthOf(decoded.character);
        i += static_cast<std::size_t>(decoded.length);
    }
    firstCell.push_back(cell);
    cellOfByte.push_back(cell);
}

int Utf8LineCells::cellOf(int byteOffset) const
{
    if (byteOffset < start.byteIndex) return start.cell;
    const auto index = static_cast<std::size_t>(byteOffset - start.byteIndex);
    return index < cellOfByte.size() ? cellOfByte[index] : cellCount();
}

} // namespace qm
