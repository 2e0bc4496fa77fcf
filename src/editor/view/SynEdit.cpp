// TSynEdit construction, settings, layout and scrolling, and the model's change notifications turned into repaints.
#include "SynEdit.h"

#include "controls/QtFonts.h"

#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace qm {

// ownedModel_ is declared before model_, so it exists when model_ takes its address.
TSynEdit::TSynEdit(QWidget *parent)
    : QAbstractScrollArea(parent), ownedModel_(std::make_unique<EditorModel>()), model_(ownedModel_.get())
{
    initialize();
}

// The caller's model; nothing here owns it.
TSynEdit::TSynEdit(EditorModel &model, QWidget *parent) : QAbstractScrollArea(parent), model_(&model)
{
    initialize();
}

// Unregisters from the model and takes back the clipboard pointer, since clipboard_ dies with this
// widget while the model may live on.
TSynEdit::~TSynEdit()
{
    model_->removeObserver(this);
    model_->setClipboard(nullptr);
}

void TSynEdit::initialize()
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, true); // composed characters (dead keys, compose) arrive this way
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent); // every painted pixel is ours: no erase first
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(FixedPitchFont(kNormalFontPixels));

    // Starting from the model's current view makes the first delta in topLineChanged and
    // leftColumnChanged correct.
    model_->addObserver(this);
    model_->setClipboard(&clipboard_);
    shownTopLine_ = model_->topLine();
    shownLeftColumn_ = model_->leftColumn();

    // A flash time of zero or less means the desktop wants a steady caret.
    const int flash = QApplication::cursorFlashTime();
    caretBlinks_ = flash > 0;
    // Half the flash time per toggle gives one full on-off cycle per flash time, with a floor of 1
    // ms.
    caretBlink_.setInterval(std::max(flash / 2, 1));
    // Each tick repaints only the caret's cell.
    connect(&caretBlink_, &QTimer::timeout, this, [this] {
        caretShown_ = !caretShown_;
        updateCaretCell(model_->caret());
    });
    autoScroll_.setInterval(50);
    connect(&autoScroll_, &QTimer::timeout, this, &TSynEdit::autoScrollStep);
    // Single-shot with interval 0: repeated starts within one event's handling lead to one update.
    primaryUpdate_.setSingleShot(true);
    primaryUpdate_.setInterval(0);
    connect(&primaryUpdate_, &QTimer::timeout, this, &TSynEdit::updatePrimarySelection);

    QScrollBar *vertical = verticalScrollBar();
    connect(vertical, &QScrollBar::sliderMoved, this, &TSynEdit::showScrollHint);
    connect(vertical, &QScrollBar::sliderPressed, this, [this] { showScrollHint(verticalScrollBar()->value()); });
    connect(vertical, &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });

    // Last, since it needs the font and the model set above.
    updateMetrics();
}

void TSynEdit::setSettings(const TSynEditSettings &settings)
{
    settings_ = settings;
    updateLayout();
    invalidate();
}

void TSynEdit::invalidate() { viewport()->update(); }

// ---- Layout ----

void TSynEdit::updateMetrics()
{
    // The cells must fit every style the highlighter's registered attributes use.
    bool bold = false;
    // Any registered attribute with bold or italic makes the glyph cache size its cells for that
    // style too.
    bool italic = false;
    if (const TSynCustomHighlighter *highlighter = model_->highlighter()) {
        for (int i = 0; i < highlighter->RegisteredAttributeCount(); ++i) {
            const TFontStyles style = highlighter->RegisteredAttributeAt(i)->Style();
            bold = bold || style.contains(TFontStyle::fsBold);
            italic = italic || style.contains(TFontStyle::fsItalic);
        }
    }
    glyphs_.setFont(font(), bold, italic);
    // Runs from the event loop, after this call returns.
    QTimer::singleShot(0, this, [this] { glyphs_.prepareFallback(); });
    verticalScrollBar()->setSingleStep(1);
    updateLayout();
}

bool TSynEdit::updateGutterWidth()
{
    GutterLayout layout;
    layout.leftOffset = settings_.GutterLeftOffset;
    layout.rightOffset = settings_.GutterRightOffset;
    // Hidden line numbers give zero digits.
    layout.digits = settings_.ShowLineNumbers ? gutterDigitCount(model_->lineCount(), settings_.GutterDigitCount) : 0;
    layout.cellWidth = glyphs_.cellWidth();
    // Compares widths only, so a layout change with an equal width reports false.
    const bool changed = layout.width() != gutterLayout_.width();
    gutterLayout_ = layout;
    return changed;
}

void TSynEdit::updateLayout()
{
    updateGutterWidth();
    const QSize area = viewport()->size();
    // At least one line and one column even when the viewport is smaller than a cell; a
    // 100-pixel-high viewport with 16-pixel lines gives 6.
    model_->setVisibleLineCount(std::max(1, area.height() / lineHeight()));
    model_->setVisibleColumnCount(std::max(1, (area.width() - textLeft()) / charWidth()));
    updateScrollBars();
    invalidate();
}

void TSynEdit::updateScrollBars()
{
    // Set while the bars move, so scrollContentsBy does not write the bars' values back into the
    // model.
    syncingScrollBars_ = true;
    const int visibleLines = model_->visibleLineCount();
    QScrollBar *vertical = verticalScrollBar();
    // 100 lines with 30 visible give a range of 0 to 70; the bars count from 0, the model from 1.
    vertical->setRange(0, std::max(0, model_->lineCount() - visibleLines));
    vertical->setPageStep(visibleLines);
    vertical->setValue(model_->topLine() - 1);

    const int visibleColumns = model_->visibleColumnCount();
    QScrollBar *horizontal = horizontalScrollBar();
    // Including leftColumn - 1 keeps the value below in range when the left column lies beyond
    // MaxScrollWidth.
    horizontal->setRange(0, std::max({0, settings_.MaxScrollWidth - visibleColumns, model_->leftColumn() - 1}));
    horizontal->setPageStep(visibleColumns);
    horizontal->setValue(model_->leftColumn() - 1);
    syncingScrollBars_ = false;
}

void TSynEdit::scrollContentsBy(int, int)
{
    if (syncingScrollBars_) return;
    // The model then reports the new top line and left column, which scroll the painted pixels.
    model_->setTopLine(verticalScrollBar()->value() + 1);
    model_->setLeftColumn(horizontalScrollBar()->value() + 1);
}

void TSynEdit::showScrollHint(int value)
{
    if (!settings_.ShowScrollHint) return;
    const QString hint = QStringLiteral("Top Line: %1").arg(value + 1);
    // Moves the tip to the left of the cursor by an estimate of its width.
    QToolTip::showText(QCursor::pos() - QPoint(hint.size() * 7 + 24, 0), hint, verticalScrollBar());
}

void TSynEdit::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateLayout();
}

void TSynEdit::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateMetrics();
    if (event->type() == QEvent::PaletteChange) invalidate(); // system colours resolve anew
}

// ---- Geometry ----

QPoint TSynEdit::pixelOf(TextPos pos) const
{
    const int displayColumn = model_->displayColumn(pos);
    return {textLeft() + (displayColumn - model_->leftColumn()) * charWidth(), (pos.line - model_->topLine()) * lineHeight()};
}

QPoint TSynEdit::caretPixelPosition() const { return viewport()->mapTo(this, pixelOf(model_->caret())); }

TextPos TSynEdit::positionAt(QPoint point) const
{
    // Rows above the view round down: with 16-pixel lines, y = -1 and y = -16 give row -1, and y =
    // -17 gives row -2.
    const int row = point.y() < 0 ? -1 - (-point.y() - 1) / lineHeight() : point.y() / lineHeight();
    const int line = std::clamp(model_->topLine() + row, 1, std::max(1, model_->lineCount()));
    // The nearest boundary between two cells, so a click on a character's right half lands after it.
    const int x = std::max(0, point.x() - textLeft() + charWidth() / 2);
    // With 8-pixel cells, a click 3 pixels into a cell gives x = 7, that cell's left boundary; 5
    // pixels in gives 9, the boundary after it.
    const int displayColumn = model_->leftColumn() + x / charWidth();
    return model_->positionAtDisplay(line, displayColumn);
}

// ---- Repaint requests ----

void TSynEdit::updateLines(int first, int last)
{
    const int top = model_->topLine();
    const int bottom = top + model_->visibleLineCount(); // the partly shown row below counts too
    first = std::max(first, top);
    last = std::min(last, bottom);
    if (first > last) return;
    // The whole row width, gutter included.
    viewport()->update(0, (first - top) * lineHeight(), viewport()->width(), (last - first + 1) * lineHeight());
}

void TSynEdit::updateLineFrom(int line, int byteColumn)
{
    // Lines outside the shown rows need no repaint.
    if (line < model_->topLine() || line > model_->topLine() + model_->visibleLineCount()) return;
    // Line marks (search matches) can begin anywhere left of the change: the whole line then.
    if (OnLineMarks) {
        updateLines(line, line);
        return;
    }
    // A change can recolour the word it touches (an identifier becoming a keyword, "/" becoming "//"),
    // so the repaint starts at that word and the byte before it; what lies further left keeps its look.
    const std::string_view text = model_->line(line);
    // A column past the text is clamped to just after it.
    auto column = static_cast<std::size_t>(std::clamp(byteColumn, 1, static_cast<int>(text.size()) + 1));
    const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '.'; };
    while (column > 1 && inWord(text[column - 2])) --column;
    // In "foo bar" with a change at column 7, the loop stops at 5 (the "b"), and this step reaches
    // 4, the blank before the word.
    if (column > 1) --column;
    // Never left of the text area, so the gutter is not repainted.
    const int x = std::max(textLeft(), pixelOf({line, static_cast<int>(column)}).x() - 1);
    viewport()->update(x, (line - model_->topLine()) * lineHeight(), viewport()->width() - x, lineHeight());
}

void TSynEdit::updateFromLine(int first)
{
    // Inserted or deleted lines shift every row below, so all shown rows from first on are
    // repainted.
    updateLines(first, model_->topLine() + model_->visibleLineCount());
}

void TSynEdit::updateCaretCell(TextPos pos)
{
    const QPoint cell = pixelOf(pos);
    // One pixel wider on each side than the cell.
    viewport()->update(cell.x() - 1, cell.y(), charWidth() + 2, lineHeight());
}

void TSynEdit::restartCaretBlink()
{
    caretShown_ = true;
    // start restarts a running timer, so the caret stays shown a full interval after each move.
    if (hasFocus() && caretBlinks_) caretBlink_.start();
}

// ---- Model notifications ----

void TSynEdit::linesChanged(int first, int last)
{
    updateLines(first, last);
    emit textChanged();
}

void TSynEdit::lineTextChanged(int line, int fromColumn)
{
    updateLineFrom(line, fromColumn);
    emit textChanged();
}

void TSynEdit::linesInserted(int at, int)
{
    // A new digit in the line count (99 to 100 lines) widens the gutter and changes the visible
    // columns.
    if (updateGutterWidth()) updateLayout();
    updateFromLine(at);
    updateScrollBars();
    emit textChanged();
}

void TSynEdit::linesDeleted(int at, int)
{
    if (updateGutterWidth()) updateLayout();
    updateFromLine(at);
    updateScrollBars();
    emit textChanged();
}

void TSynEdit::linesRestyled(int first, int last) { updateLines(first, last); }

void TSynEdit::caretMoved(TextPos from, TextPos to)
{
    updateCaretCell(from);
    updateCaretCell(to);
    restartCaretBlink();
    emit caretPositionChanged();
}

void TSynEdit::selectionChanged(int first, int last)
{
    updateLines(first, last);
    // Only a non-empty selection is offered to the primary selection.
    if (model_->hasSelection()) primaryUpdate_.start();
}

void TSynEdit::topLineChanged(int topLine)
{
    updateScrollBars();
    // Scrolling down from 10 to 13 gives delta -3: the pixels move up three rows.
    const int delta = shownTopLine_ - topLine;
    shownTopLine_ = topLine;
    // A short scroll moves the pixels already painted and paints only the rows it uncovers.
    if (std::abs(delta) < model_->visibleLineCount()) scrollPainted(0, delta * lineHeight(), viewport()->rect());
    else invalidate();
}

void TSynEdit::leftColumnChanged(int leftColumn)
{
    updateScrollBars();
    const int delta = shownLeftColumn_ - leftColumn;
    shownLeftColumn_ = leftColumn;
    // Only the text area moves; the gutter stays where it is.
    const QRect textArea(textLeft(), 0, std::max(0, viewport()->width() - textLeft()), viewport()->height());
    if (std::abs(delta) < model_->visibleColumnCount()) scrollPainted(delta * charWidth(), 0, textArea);
    else invalidate();
}

void TSynEdit::scrollPainted(int dx, int dy, const QRect &area)
{
    // The carets are drawn into the text and move along with it; Qt moves the areas still waiting
    // to be repainted along with the pixels, so what a caret move marked is repainted where it went.
    viewport()->scroll(dx, dy, area);
}

void TSynEdit::modifiedChanged(bool modified) { emit modifiedFlagChanged(modified); }

void TSynEdit::insertModeChanged(bool) { updateCaretCell(model_->caret()); }

// Bookmarks show in the gutter only.
void TSynEdit::bookmarksChanged() { viewport()->update(0, 0, gutterWidth(), viewport()->height()); }

void TSynEdit::highlighterLookChanged()
{
    // A new highlighter's styles can change the cell size.
    updateMetrics();
    invalidate();
}

void TSynEdit::encodingChanged()
{
    invalidate();
    emit encodingShown(model_->encoding());
}

} // namespace qm
