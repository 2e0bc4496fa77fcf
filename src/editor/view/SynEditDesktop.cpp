// TSynEdit's habits of the Linux desktop: the X11 primary selection with middle-click paste, and zooming the font.
#include "SynEdit.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace qm {

void TSynEdit::updatePrimarySelection()
{
    // A selection still growing under the mouse is copied once, when the button comes up.
    if (selectingWithMouse_) return;
    if (const std::optional<ClipboardEntries> entries = model_->copySelection()) primary_->put(*entries);
}

void TSynEdit::pastePrimaryAt(TextPos pos)
{
    if (model_->readOnly()) return;
    // Taken before the caret moves: while this editor owns the primary selection it is a copy already.
    const std::optional<ClipboardText> text = primary_->take();
    if (!text) return;
    setFocus(Qt::MouseFocusReason);
    model_->setCaret(pos);
    model_->paste(*text);
}

int TSynEdit::fontPixels() const { return font().pixelSize(); }

double TSynEdit::zoomFactor() const { return static_cast<double>(fontPixels()) / kNormalFontPixels; }

void TSynEdit::zoomBy(int steps)
{
    const int *begin = std::begin(kZoomPixels);
    const int *end = std::end(kZoomPixels);
    // From the size now, or from the nearest step when the font was set to a size between steps.
    const auto at = std::lower_bound(begin, end, fontPixels()) - begin;
    const auto last = static_cast<std::ptrdiff_t>(std::size(kZoomPixels)) - 1;
    std::ptrdiff_t index = at;
    if (steps > 0) index = (at <= last && kZoomPixels[at] == fontPixels() ? at : at - 1) + steps;
    else if (steps < 0) index = at + steps;
    index = std::clamp<std::ptrdiff_t>(index, 0, last);
    if (steps == 0 || (steps > 0) != (kZoomPixels[index] > fontPixels())) return; // at a limit already
    QFont zoomed = font();
    zoomed.setPixelSize(kZoomPixels[index]);
    setFont(zoomed); // the font change brings new metrics, gutter and layout
    emit zoomChanged();
}

int TSynEdit::zoomStepOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::ControlModifier) return 0;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return 1; // Ctrl+= is Ctrl++ without Shift on most layouts
    case Qt::Key_Minus: return -1;
    default: return 0;
    }
}

} // namespace qm
