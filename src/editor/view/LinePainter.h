// Paints one line of text: token backgrounds and glyphs, special-line colours and the selection, on a fixed cell grid.
#pragma once

#include "EditorGlyphs.h"
#include "LineTokens.h"
#include "SelectionSpan.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPointF>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QPainter;

namespace qm {

// The colours a line starts from: the text area's background and the editor font's colour (what
// clNone in an attribute stands for), and the selection's colours.
struct LinePalette {
    QColor background;
    QColor foreground;
    QColor selectionBackground;
    QColor selectionForeground;
};

// Colours that replace every token's colours on a special line (text FG on BG to the right edge).
struct SpecialColors {
    QColor foreground;
    QColor background;
};

// Where the line goes: display column c (from 0) starts at x = originX + c * cell width; only the
// columns [firstColumn, lastColumn) are painted, and the background runs from `left` to `right`.
struct LineGeometry {
    int originX = 0;
    int top = 0;
    int left = 0;
    int right = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

// A background of its own for display columns [begin, end) from 0, painted under the text but not
// over the selection.
struct MarkSpan {
    int begin = 0;
    int end = 0;
    QColor background;
};

struct LineContent {
    std::string_view text; // the display text (tabs expanded)
    std::span<const LineToken> tokens;
    std::optional<SpecialColors> special;
    SelectionSpan selection;
    std::span<const MarkSpan> marks = {};
};

// Knows nothing of the widget: everything it paints comes in through its arguments.
class LinePainter {
public:
    explicit LinePainter(const EditorGlyphs &glyphs) : glyphs_(glyphs) {}

    void paint(QPainter &painter, const LineGeometry &geometry, const LineContent &line, const LinePalette &palette);

private:
    struct Segment {
        int begin;
        int end;
        QColor foreground;
        QColor background;
        TFontStyles style;
    };
    void buildSegments(const LineGeometry &geometry, const LineContent &line, const LinePalette &palette);
    void addSegment(int begin, int end, const QColor &foreground, const QColor &background, TFontStyles style);
    void paintMark(QPainter &painter, const LineGeometry &geometry, const MarkSpan &mark, const SelectionSpan &selection);
    void drawGlyphs(QPainter &painter, const LineGeometry &geometry, std::string_view text, const Segment &segment);

    const EditorGlyphs &glyphs_;
    std::vector<Segment> segments_;   // reused between lines
    QList<quint32> glyphIndexes_;
    QList<QPointF> glyphPositions_;
};

} // namespace qm
