// Gutter rows drawn with the editor's glyph tables, so numbers sit on the same baseline as the text.
#include "GutterPainter.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>

namespace qm {

namespace {

// The bookmark tab's fill and frame are fixed colours, drawn whatever background and number colour
// the row is given.
const QColor kBookmarkFill(255, 240, 160);
const QColor kBookmarkFrame(150, 120, 40);

} // namespace

int gutterDigitCount(int lineCount, int minimumDigits)
{
    // Counts the decimal places of the last line number: for 1234 the loop sees 1234, 123 and 12,
    // giving 4, and a minimum of 3 then leaves 4; zero or fewer lines count as one line.
    int digits = 1;
    for (int rest = std::max(lineCount, 1); rest >= 10; rest /= 10) ++digits;
    return std::max(digits, minimumDigits);
}

void GutterPainter::paintRow(QPainter &painter, const GutterLayout &layout, const GutterRow &row, const QColor &background,
                             const QColor &numberColor)
{
    // The background covers the full gutter width for one cell, so rows below the last line are
    // cleared too before the early return.
    painter.fillRect(0, row.top, layout.width(), glyphs_.cellHeight(), background);
    if (row.lineNumber <= 0) return;
    if (layout.digits > 0) drawDigits(painter, layout.numbersRight(), row.top + glyphs_.ascent(), row.lineNumber, numberColor);
    if (row.bookmark) drawBookmark(painter, row.top, *row.bookmark);
}

void GutterPainter::drawDigits(QPainter &painter, int right, int baseline, int number, const QColor &color)
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    int x = right;
    // Digits come out least significant first and are placed leftwards from `right`: 42 with
    // 8-pixel cells puts "2" at right-8 and "4" at right-16.
    for (int rest = number; rest > 0; rest /= 10) {
        x -= glyphs_.cellWidth();
        indexes.push_back(glyphs_.glyph({}, static_cast<unsigned char>('0' + rest % 10)));
        positions.push_back(QPointF(x, baseline));
    }
    QGlyphRun run;
    run.setRawFont(glyphs_.rawFont({}));
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.setPen(color);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

void GutterPainter::drawBookmark(QPainter &painter, int top, int bookmark)
{
    // A small tab in the margin before the numbers, carrying the bookmark's digit.
    const int height = std::max(glyphs_.cellHeight() - 2, 6);
    const QRect mark(2, top + 1, 12, height);
    painter.fillRect(mark, kBookmarkFill);
    painter.setPen(kBookmarkFrame);
    // The rectangle is shrunk by one pixel so the outline stays inside the filled area.
    painter.drawRect(mark.adjusted(0, 0, -1, -1));
    QGlyphRun run;
    run.setRawFont(glyphs_.rawFont({}));
    run.setGlyphIndexes({glyphs_.glyph({}, static_cast<unsigned char>('0' + bookmark))});
    // Centres one cell in the 12-pixel tab: with 8-pixel cells the digit starts at 2 + (12 - 8) /
    // 2 = 4.
    const int x = mark.left() + (mark.width() - glyphs_.cellWidth()) / 2;
    run.setPositions({QPointF(x, top + glyphs_.ascent())});
    painter.drawGlyphRun(QPointF(0, 0), run);
}

} // namespace qm
