// TSynEdit painting: the visible rows of the exposed area, each line through the highlighter, the gutter, the margin line and the caret.
#include "SynEdit.h"

#include "editor/model/LineColumns.h"
#include "controls/QtColors.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <tuple>

namespace qm {

// Gives the highlighter attribute's background when it has one set, else the configured Color; it
// serves both as the palette's background and as the starting background handed to special-line
// callbacks.
TColor TSynEdit::textAreaColor() const
{
    // A whitespace attribute with a background of its own colours the whole text area.
    if (const TSynCustomHighlighter *highlighter = model_->highlighter())
        if (const TSynHighlighterAttributes *space = highlighter->DefaultAttributeFor(4))
            if (space->Background() != clNone) return space->Background();
    return settings_.Color;
}

// Bundles the four colours every row starts from, in order: text-area background, font colour, and
// the selection's background and foreground.
LinePalette TSynEdit::linePalette() const
{
    return {toQColor(textAreaColor()), toQColor(settings_.FontColor), toQColor(settings_.SelectedBackground),
            toQColor(settings_.SelectedForeground)};
}

// Asks the OnSpecialLineColors callback about one line, passing the normal colours as starting
// values; only a callback that sets the flag changes anything. A colour left or set to clNone
// falls back to the palette's, so a callback may change just one of the two.
std::optional<SpecialColors> TSynEdit::specialColorsOf(int line, const LinePalette &palette) const
{
    if (!OnSpecialLineColors) return std::nullopt;
    bool special = false;
    TColor foreground = settings_.FontColor;
    TColor background = textAreaColor();
    OnSpecialLineColors(line, special, foreground, background);
    if (!special) return std::nullopt;
    return SpecialColors{foreground == clNone ? palette.foreground : toQColor(foreground),
                         background == clNone ? palette.background : toQColor(background)};
}

// Paints one row: tabs are expanded into the reused displayText_ buffer, the highlighter splits
// that text into tokens from the line's stored start state, and the selection and marks are turned
// into display columns before the line painter draws it all.
void TSynEdit::paintTextLine(QPainter &painter, int line, int top, const LineGeometry &geometry,
                             const LinePalette &palette, const SelectionShape *selection)
{
    const std::string_view bytes = model_->line(line);
    const int startState = model_->lineStartState(line);
    const TextEncoding encoding = model_->encoding();
    expandTabs(bytes, displayText_, encoding);
    collectLineTokens(model_->highlighter(), startState, displayText_, line - 1, tokens_);

    LineGeometry rowGeometry = geometry;
    rowGeometry.top = top;
    LineContent content{displayText_, tokens_, specialColorsOf(line, palette), {}};
    // Where the shown part of a UTF-8 line is ASCII, bytes are cells and it paints as Windows-1252 does.
    const auto shown = std::string_view(displayText_).substr(0, static_cast<std::size_t>(std::max(0, geometry.lastColumn)));
    if (encoding == TextEncoding::Utf8 && !isAsciiText(shown)) {
        // Tokens come in bytes of the display text; the painter works in cells.
        // A long line without tabs starts from a place the model knows near the shown part, if any,
        // rather than walking the whole line for each paint.
        CellCursor from;
        // Only when the display text has the stored line's length do offsets in both agree, so
        // only then can the model's known cursor be used; one lying past the first shown column is
        // walked back, and if that fails the build starts from the beginning of the line.
        if (displayText_.size() == bytes.size())
            if (const std::optional<CellCursor> known = model_->knownCell(line))
                from = known->cell <= geometry.firstColumn ? *known
                                                            : retreatToCell(bytes, *known, geometry.firstColumn).value_or(CellCursor{});
        utf8Cells_.build(displayText_, geometry.lastColumn, from);
        for (LineToken &token : tokens_) {
            // The end is converted first because it is computed from the token's byte start, which
            // the next line overwrites.
            const int end = utf8Cells_.cellOf(token.start + token.length);
            token.start = utf8Cells_.cellOf(token.start);
            token.length = end - token.start;
        }
        content.cells = &utf8Cells_;
    }
    if (selection) content.selection = selectionSpanOnLine(*selection, line, bytes);
    markSpans_.clear();
    if (OnLineMarks) {
        marks_.clear();
        OnLineMarks(line, bytes, marks_);
        for (const LineMark &mark : marks_) {
            // The +1 and -1 move byte offsets into the one-based columns displayColumnOf takes and
            // back, so tabs and multi-byte characters land on display cells; spans that end up
            // empty or reversed are dropped.
            const int begin = displayColumnOf(bytes, static_cast<int>(mark.begin) + 1, encoding) - 1;
            const int end = displayColumnOf(bytes, static_cast<int>(mark.end) + 1, encoding) - 1;
            if (end > begin) markSpans_.push_back({begin, end, toQColor(mark.background)});
        }
        content.marks = markSpans_;
    }
    linePainter_.paint(painter, rowGeometry, content, palette);
}

void TSynEdit::paintCaret(QPainter &painter, TextPos pos, bool block)
{
    const QPoint cell = pixelOf(pos);
    // A caret scrolled left out of the text area is not drawn; the one-pixel allowance still keeps
    // a caret at the first visible column.
    if (cell.x() < textLeft() - 1) return;
    // A block caret covers a whole cell, any other shape is a two-pixel bar.
    const QRect shape = block ? QRect(cell.x(), cell.y(), charWidth(), lineHeight()) : QRect(cell.x(), cell.y(), 2, lineHeight());
    // The caret inverts what it covers, so it shows on every background.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(shape, Qt::white);
    // Restored so any painting after the caret composes normally.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TSynEdit::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int rowHeight = lineHeight();
    // Rows are whole line heights from the viewport top; lastRow may lie past the document's end.
    const int firstRow = std::max(0, area.top() / rowHeight);
    const int lastRow = area.bottom() / rowHeight;
    const int topLine = model_->topLine();
    const int lineCount = model_->lineCount();
    const int right = viewport()->width();
    const LinePalette palette = linePalette();
    const QColor gutterColor = toQColor(settings_.GutterColor);
    const bool paintGutter = area.left() < gutterWidth();

    LineGeometry geometry;
    geometry.left = gutterWidth();
    geometry.right = right;
    // originX is where the first column would sit, moved left one character width for each column
    // scrolled off.
    geometry.originX = textLeft() - (model_->leftColumn() - 1) * charWidth();
    // Only the columns the exposed area covers, and one more on each side for a glyph's overhang.
    const int shownFrom = std::max(0, area.left() - textLeft()) / charWidth();
    const int shownTo = std::max(0, std::min(area.right(), right) - textLeft()) / charWidth();
    // Example: leftColumn 5 with shownFrom 3 and shownTo 10 gives firstColumn 4 + 2 = 6 and
    // lastColumn 4 + 10 + 2 = 16.
    geometry.firstColumn = model_->leftColumn() - 1 + std::max(0, shownFrom - 1);
    geometry.lastColumn = model_->leftColumn() - 1 + shownTo + 2;

    std::optional<SelectionShape> selection;
    if (model_->hasSelection()) {
        const auto [columnFirst, columnLast] = model_->columnSelectionSpan();
        selection = SelectionShape{model_->selectionBegin(), model_->selectionEnd(), model_->selectionMode(), columnFirst,
                                   columnLast, model_->encoding()};
        // For UTF-8 the column-selection span is replaced by the model's span in cells, which is
        // what the painter works in.
        if (model_->encoding() == TextEncoding::Utf8)
            std::tie(selection->columnFirst, selection->columnLast) = model_->columnSelectionCells();
    }

    for (int row = firstRow; row <= lastRow; ++row) {
        const int line = topLine + row;
        const int top = row * rowHeight;
        // Rows below the last line get only the text-area background.
        if (line <= lineCount) {
            paintTextLine(painter, line, top, geometry, palette, selection ? &*selection : nullptr);
        } else {
            painter.fillRect(geometry.left, top, right - geometry.left, rowHeight, palette.background);
        }
        if (paintGutter) {
            // A line number of 0 marks a row without a line; the max with 1 keeps the first row
            // numbered in an empty document.
            GutterRow gutterRow{top, line <= std::max(lineCount, 1) ? line : 0, std::nullopt};
            // Only bookmarks 0 to 9 are looked at, and the lowest one on this line is the one
            // shown.
            for (int mark = 0; mark < 10 && gutterRow.lineNumber > 0; ++mark) {
                const std::optional<TextPos> bookmark = model_->bookmark(mark);
                if (bookmark && bookmark->line == line) {
                    gutterRow.bookmark = mark;
                    break;
                }
            }
            gutterPainter_.paintRow(painter, gutterLayout_, gutterRow, gutterColor, palette.foreground);
        }
    }

    // A RightEdge of zero or less turns the margin line off, and it is drawn only while it falls
    // inside the text area.
    if (settings_.RightEdge > 0) {
        const int x = geometry.originX + settings_.RightEdge * charWidth();
        if (x >= textLeft() && x < right) {
            painter.setPen(toQColor(settings_.RightEdgeColor));
            painter.drawLine(x, area.top(), x, area.bottom());
        }
    }
    // The caret appears only with focus and in the shown phase of its blink; its shape follows
    // insert or overwrite mode.
    if (hasFocus() && caretShown_) {
        const TSynEditCaretType shape = model_->insertMode() ? settings_.InsertCaret : settings_.OverwriteCaret;
        paintCaret(painter, model_->caret(), shape == TSynEditCaretType::ctBlock);
    }
    // The drop position of a drag is drawn as a bar whether or not the editor has focus.
    if (dropCaret_) paintCaret(painter, *dropCaret_, false);
}

} // namespace qm
