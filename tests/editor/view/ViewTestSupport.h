// Helpers for the editor view's widget tests: a shown editor over a JASS document, grabbed images and cell coordinates.
#pragma once

#include "editor/view/SynEdit.h"
#include "highlight/JassHighlighter.h"

#include <QImage>

#include <memory>
#include <string>

namespace qm::test {

// An editor with the JASS highlighter, shown at a fixed size on the offscreen platform.
struct ShownEditor {
    explicit ShownEditor(const std::string &text, QSize size = QSize(600, 300));
    ~ShownEditor();

    std::unique_ptr<TSynGoodGeneralSyn> highlighter;
    std::unique_ptr<TSynEdit> editor;

    TSynEdit &operator*() { return *editor; }
    TSynEdit *operator->() { return editor.get(); }
};

// The viewport as painted now.
QImage grabViewport(TSynEdit &editor);

// The viewport point at the middle of a cell (line and column from 1, as positions count).
QPoint cellCenter(const TSynEdit &editor, TextPos pos);
// The viewport rectangle of a cell.
QRect cellRect(const TSynEdit &editor, TextPos pos);

// Whether any pixel of the rectangle has exactly this colour; how many have it.
bool containsColor(const QImage &image, const QRect &rect, const QColor &color);
int countColor(const QImage &image, const QRect &rect, const QColor &color);

// Whether glyphs in about this colour were drawn in the rectangle (anti-aliased edges blend, so the
// test allows a small distance per channel).
bool containsInk(const QImage &image, const QRect &rect, const QColor &color, int tolerance = 24);

// A plain TColor as Qt sees it.
QColor rgbOf(TColor color);

// The whole document as text, lines joined with LF.
std::string documentText(const EditorModel &model);

} // namespace qm::test
