// Line painting in two passes, backgrounds first, so an italic glyph's overhang is not cut by the next token's background.
#include "LinePainter.h"

#include "controls/QtColors.h"

#include <QPainter>

#include <algorithm>

namespace qm {

namespace {

// Maps an attribute colour to a QColor, with clNone meaning the attribute leaves that colour to
// the line's palette.
QColor orDefault(TColor color, const QColor &fallback)
{
    return color == clNone ? fallback : toQColor(color);
}

} // namespace

// Drops pieces with end <= begin, so buildSegments can cut a token at the selection's edges
// without checking each piece.
void LinePainter::addSegment(int begin, int end, const QColor &foreground, const QColor &background, TFontStyles style)
{
    if (end > begin) segments_.push_back({begin, end, foreground, background, style});
}

// Rebuilds segments_ for one line: each visible token is cut into at most three pieces around the
// selection, then one selected piece is added past the text.
void LinePainter::buildSegments(const LineGeometry &geometry, const LineContent &line, const LinePalette &palette)
{
    segments_.clear();
    const SelectionSpan &selection = line.selection;
    // On a special line selected text shows the line's two colours exchanged.
    const QColor selectedForeground = line.special ? line.special->background : palette.selectionForeground;
    const QColor selectedBackground = line.special ? line.special->foreground : palette.selectionBackground;

    for (const LineToken &token : line.tokens) {
        // Clips the token to the painted columns: a token at 5 with length 10 and columns [8, 12)
        // becomes [8, 12), and a token wholly outside gives end <= begin and is skipped.
        const int begin = std::max(token.start, geometry.firstColumn);
        const int end = std::min(token.start + token.length, geometry.lastColumn);
        if (end <= begin) continue;
        const TSynHighlighterAttributes *attribute = token.attribute;
        const TFontStyles style = attribute ? attribute->Style() : TFontStyles{};
        QColor foreground = palette.foreground;
        QColor background = palette.background;
        // A special line takes its colours for every token but keeps each attribute's font style.
        if (line.special) {
            foreground = line.special->foreground;
            background = line.special->background;
        } else if (attribute) {
            foreground = orDefault(attribute->Foreground(), palette.foreground);
            background = orDefault(attribute->Background(), palette.background);
        }
        if (selection.empty() || selection.end <= begin || selection.begin >= end) {
            addSegment(begin, end, foreground, background, style);
            continue;
        }
        // Token [4, 10) with selection [6, 20) gives pieces [4, 6) normal, [6, 10) selected and
        // [10, 10), which addSegment drops.
        const int selectedBegin = std::max(begin, selection.begin);
        const int selectedEnd = std::min(end, selection.end);
        addSegment(begin, selectedBegin, foreground, background, style);
        addSegment(selectedBegin, selectedEnd, selectedForeground, selectedBackground, style);
        addSegment(selectedEnd, end, foreground, background, style);
    }
    // The selection past the text: the line break cell, a column block or a whole selected line.
    const int textEnd = cellCount(line);
    // Beginning no earlier than the text's end keeps this piece off the token pieces, and clipping
    // to lastColumn turns kToRightEdge into the last painted column. A 10-cell line that a normal
    // selection runs across has span end 11, giving the line-break cell [10, 11).
    const int trailingBegin = std::max({selection.begin, textEnd, geometry.firstColumn});
    const int trailingEnd = std::min(selection.end, geometry.lastColumn);
    if (!selection.empty()) addSegment(trailingBegin, trailingEnd, selectedForeground, selectedBackground, {});
}

// Fills the whole row in the line's background, then overdraws the segment backgrounds that
// differ, then the marks, and draws the glyphs last over all of them.
void LinePainter::paint(QPainter &painter, const LineGeometry &geometry, const LineContent &line, const LinePalette &palette)
{
    const int cellWidth = glyphs_.cellWidth();
    const int cellHeight = glyphs_.cellHeight();
    const QColor lineBackground = line.special ? line.special->background : palette.background;
    painter.fillRect(geometry.left, geometry.top, geometry.right - geometry.left, cellHeight, lineBackground);

    buildSegments(geometry, line, palette);
    for (const Segment &segment : segments_) {
        if (segment.background == lineBackground) continue;
        const int x = geometry.originX + segment.begin * cellWidth;
        // Clipped at the right edge so the last, partly visible cell does not spill past it.
        const int width = std::min((segment.end - segment.begin) * cellWidth, geometry.right - x);
        painter.fillRect(x, geometry.top, width, cellHeight, segment.background);
    }
    // Marks go after the segment backgrounds, so they cover token backgrounds, while paintMark
    // keeps them off the selection.
    for (const MarkSpan &mark : line.marks) paintMark(painter, geometry, mark, line.selection);
    const int textEnd = cellCount(line);
    for (const Segment &segment : segments_) {
        // A segment starting at or past the text's end (the trailing selection) has no characters
        // to draw.
        if (segment.begin >= textEnd) continue;
        if (line.cells) drawCharacters(painter, geometry, *line.cells, segment);
        else drawGlyphs(painter, geometry, line.text, segment);
    }
}

int LinePainter::cellCount(const LineContent &line)
{
    return line.cells ? line.cells->cellCount() : static_cast<int>(line.text.size());
}

// Paints a mark around the selection: mark [3, 9) with selection [5, 7) fills [3, 5) and [7, 9),
// and a selection covering the whole mark leaves both pieces empty.
void LinePainter::paintMark(QPainter &painter, const LineGeometry &geometry, const MarkSpan &mark, const SelectionSpan &selection)
{
    const auto fill = [&](int begin, int end) {
        begin = std::max(begin, geometry.firstColumn);
        end = std::min(end, geometry.lastColumn);
        if (end <= begin) return;
        const int x = geometry.originX + begin * glyphs_.cellWidth();
        painter.fillRect(x, geometry.top, std::min((end - begin) * glyphs_.cellWidth(), geometry.right - x),
                         glyphs_.cellHeight(), mark.background);
    };
    if (selection.empty() || selection.end <= mark.begin || selection.begin >= mark.end) {
        fill(mark.begin, mark.end);
        return;
    }
    fill(mark.begin, selection.begin);
    fill(selection.end, mark.end);
}

// Gathers one glyph per byte at its column on the baseline into the shared lists, then draws them
// as a single run in the segment's style font.
void LinePainter::drawGlyphs(QPainter &painter, const LineGeometry &geometry, std::string_view text, const Segment &segment)
{
    // Underline and strike-out must run under blanks too, so blanks stay in the run only for such
    // segments.
    const bool decorated = segment.style.contains(TFontStyle::fsUnderline) || segment.style.contains(TFontStyle::fsStrikeOut);
    const int end = std::min(segment.end, static_cast<int>(text.size()));
    glyphIndexes_.clear();
    glyphPositions_.clear();
    const qreal baseline = geometry.top + glyphs_.ascent();
    for (int column = segment.begin; column < end; ++column) {
        const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(column)]);
        if (byte == ' ' && !decorated) continue; // a blank has no ink
        glyphIndexes_.push_back(glyphs_.glyph(segment.style, byte));
        glyphPositions_.push_back(QPointF(geometry.originX + column * glyphs_.cellWidth(), baseline));
    }
    drawRun(painter, glyphs_.rawFont(segment.style), segment);
}

void LinePainter::drawCharacters(QPainter &painter, const LineGeometry &geometry, const Utf8LineCells &cells,
                                 const Segment &segment)
{
    const bool decorated = segment.style.contains(TFontStyle::fsUnderline) || segment.style.contains(TFontStyle::fsStrikeOut);
    glyphIndexes_.clear();
    glyphPositions_.clear();
    fallbackGlyphs_.clear();
    const qreal baseline = geometry.top + glyphs_.ascent();
    // The first character that starts inside the segment; a wide character cut by its start belongs
    // to the segment before.
    const auto first = std::lower_bound(cells.firstCell.begin(), cells.firstCell.end() - 1, segment.begin);
    // last is the first character starting at or after the segment's end, so [firstIndex,
    // lastIndex) are the characters starting inside it.
    const auto last = std::lower_bound(first, cells.firstCell.end() - 1, segment.end);
    auto firstIndex = static_cast<std::size_t>(first - cells.firstCell.begin());
    auto lastIndex = static_cast<std::size_t>(last - cells.firstCell.begin());
    // A combining mark stands in the cell after its character and is drawn with that character's
    // segment: the marks at the segment's start belong to the segment before, those at its end to it.
    const auto isMark = [&cells](std::size_t i) { return joinsPreviousCharacter(cells.characters[i]); };
    while (firstIndex > 0 && firstIndex < lastIndex && isMark(firstIndex)) ++firstIndex;
    while (lastIndex > firstIndex && lastIndex < cells.characters.size() && isMark(lastIndex)) ++lastIndex;
    int letterCell = firstIndex < lastIndex ? cells.firstCell[firstIndex] : 0; // the cell of the last letter
    for (std::size_t i = firstIndex; i < lastIndex; ++i) {
        const int cell = cells.firstCell[i];
        const char32_t character = cells.characters[i];
        if (character == U' ' && !decorated) continue;
        QPointF position(geometry.originX + cell * glyphs_.cellWidth(), baseline);
        // ASCII takes the per-byte glyph lookup of the primary font and counts as a letter.
        if (character < 0x80) {
            letterCell = cell;
            glyphIndexes_.push_back(glyphs_.glyph(segment.style, static_cast<unsigned char>(character)));
            glyphPositions_.push_back(position);
            continue;
        }
        if (!glyphs_.knownGlyph(segment.style, character)) // the rest of the segment's new characters too
            glyphs_.learnCharacters(segment.style, std::u32string_view(&cells.characters[i], lastIndex - i));
        // font 0 is the segment's primary face; any other value names a fallback face drawn in a
        // run of its own.
        const EditorGlyphs::CharacterGlyph found = glyphs_.characterGlyph(segment.style, character);
        if (!isMark(i)) {
            letterCell = cell;
        } else if (!found.zeroAdvance) {
            // A mark made for a fixed grid fills a cell of its own: laid over its letter (centred on a
            // wide one). A mark without advance is drawn where its letter ends, as fonts make them.
            position.setX(geometry.originX + (letterCell + (cell - letterCell - 1) * 0.5) * glyphs_.cellWidth());
        }
        if (found.font == 0) {
            glyphIndexes_.push_back(found.glyph);
            glyphPositions_.push_back(position);
        } else {
            fallbackGlyphs_.push_back({found.font, found.glyph, position});
        }
    }
    drawRun(painter, glyphs_.rawFont(segment.style), segment);
    // One run per fallback face (a line rarely needs more than one).
    while (!fallbackGlyphs_.empty()) {
        const int font = fallbackGlyphs_.front().font;
        glyphIndexes_.clear();
        glyphPositions_.clear();
        // Moves every glyph of this face into the lists and out of fallbackGlyphs_, so each pass
        // empties one face: faces 2, 3, 2 give a run of two glyphs in face 2, then one in face 3.
        std::erase_if(fallbackGlyphs_, [&](const FallbackGlyph &g) {
            if (g.font != font) return false;
            glyphIndexes_.push_back(g.glyph);
            glyphPositions_.push_back(g.position);
            return true;
        });
        drawRun(painter, glyphs_.rawFont(segment.style, font), segment);
    }
}

// Draws the collected glyphs in one run with the segment's colour and decorations; an empty list
// draws nothing.
void LinePainter::drawRun(QPainter &painter, const QRawFont &font, const Segment &segment)
{
    if (glyphIndexes_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphIndexes_);
    run.setPositions(glyphPositions_);
    run.setUnderline(segment.style.contains(TFontStyle::fsUnderline));
    run.setStrikeOut(segment.style.contains(TFontStyle::fsStrikeOut));
    painter.setPen(segment.foreground);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

} // namespace qm
