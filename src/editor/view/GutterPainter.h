// The gutter: its width from the digit count, and one row of it with its line number and bookmark mark.
#pragma once

#include "EditorGlyphs.h"

#include <QColor>

#include <optional>

class QPainter;

namespace qm {

// The digit places the line numbers need: at least `minimumDigits`, more when the document has
// lines with more digits.
int gutterDigitCount(int lineCount, int minimumDigits);

// Numbers are right-aligned in `digits` places with leftOffset pixels before them (where bookmark
// marks go) and rightOffset after, and a 2-pixel edge closes the gutter.
struct GutterLayout {
    static constexpr int kEdge = 2;
    int leftOffset = 16;
    int rightOffset = 2;
    int digits = 3;
    int cellWidth = 8;

    int numbersRight() const { return leftOffset + digits * cellWidth; }
    int width() const { return numbersRight() + rightOffset + kEdge; }
};

struct GutterRow {
    int top = 0;
    int lineNumber = 0;           // 0: a row below the last line, left blank
    std::optional<int> bookmark;  // the bookmark (0-9) on this line, if any
};

class GutterPainter {
public:
    explicit GutterPainter(const EditorGlyphs &glyphs) : glyphs_(glyphs) {}

    void paintRow(QPainter &painter, const GutterLayout &layout, const GutterRow &row, const QColor &background,
                  const QColor &numberColor);

private:
    void drawDigits(QPainter &painter, int right, int baseline, int number, const QColor &color);
    void drawBookmark(QPainter &painter, int top, int bookmark);

    const EditorGlyphs &glyphs_;
};

} // namespace qm
