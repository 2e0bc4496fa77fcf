// TSynEdit mouse input: caret placement, selection by click, shift-click, drag and double-click, the wheel and the popup menu.
#include "SynEdit.h"

#include "editor/model/WordMotion.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

namespace qm {

TextPos TSynEdit::selectionAnchor() const
{
    if (!model_->hasSelection()) return model_->caret();
    return model_->caret() == model_->selectionBegin() ? model_->selectionEnd() : model_->selectionBegin();
}

bool TSynEdit::insideSelection(TextPos pos) const
{
    return model_->hasSelection() && model_->selectionMode() == TSynSelectionMode::smNormal &&
           model_->selectionBegin() <= pos && pos < model_->selectionEnd();
}

void TSynEdit::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const TextPos pos = positionAt(point);
    lastMousePoint_ = point;
    if (event->button() == Qt::RightButton) {
        // A right click keeps a selection for the popup menu's commands; without one it moves the caret.
        if (!model_->hasSelection()) model_->setCaret(pos);
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        pastePrimaryAt(pos);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (event->modifiers() & Qt::ShiftModifier) {
        mouseAnchor_ = selectionAnchor();
        model_->setSelection(mouseAnchor_, pos);
        selectingWithMouse_ = true;
        return;
    }
    if (settings_.DragDropEditing && insideSelection(pos)) {
        dragPending_ = true;
        pressPoint_ = point;
        return;
    }
    model_->setCaret(pos);
    mouseAnchor_ = model_->caret();
    selectingWithMouse_ = true;
    if ((event->modifiers() & Qt::ControlModifier) && OnCtrlClick) {
        selectingWithMouse_ = false; // the click is a command, not the start of a selection
        OnCtrlClick(model_->caret());
    }
}

void TSynEdit::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    lastMousePoint_ = point;
    if (dragPending_) {
        if ((point - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
            dragPending_ = false;
            startBlockDrag();
        }
        return;
    }
    if (!selectingWithMouse_ || !(event->buttons() & Qt::LeftButton)) return;
    extendSelectionTo(point);
    // Outside the rows of text the view keeps scrolling towards the mouse until it comes back.
    const bool outside = point.y() < 0 || point.y() >= viewport()->height();
    if (outside && !autoScroll_.isActive()) autoScroll_.start();
    if (!outside) autoScroll_.stop();
}

void TSynEdit::mouseReleaseEvent(QMouseEvent *event)
{
    autoScroll_.stop();
    if (selectingWithMouse_ && model_->hasSelection()) primaryUpdate_.start(); // held back while dragging
    selectingWithMouse_ = false;
    if (dragPending_ && event->button() == Qt::LeftButton) {
        // Pressed inside the selection but never dragged: an ordinary click.
        dragPending_ = false;
        model_->setCaret(positionAt(event->position().toPoint()));
    }
}

void TSynEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) return;
    dragPending_ = false;
    const TextPos pos = positionAt(event->position().toPoint());
    const auto [start, end] = wordBoundsAt(model_->line(pos.line), pos.column, model_->wordCharacters());
    if (end > start) model_->setSelection({pos.line, start}, {pos.line, end});
    else model_->setCaret(pos);
    selectingWithMouse_ = false;
}

void TSynEdit::extendSelectionTo(QPoint viewportPoint)
{
    model_->setSelection(mouseAnchor_, positionAt(viewportPoint));
}

void TSynEdit::autoScrollStep()
{
    if (lastMousePoint_.y() < 0) model_->setTopLine(model_->topLine() - 1);
    else if (lastMousePoint_.y() >= viewport()->height()) model_->setTopLine(model_->topLine() + 1);
    extendSelectionTo(lastMousePoint_);
}

void TSynEdit::wheelEvent(QWheelEvent *event)
{
    // Fine-grained wheels send parts of a notch; keep the rest until a whole notch is reached.
    wheelRemainder_ += event->angleDelta();
    const QPoint steps(wheelRemainder_.x() / 120, wheelRemainder_.y() / 120);
    wheelRemainder_ -= steps * 120;
    if (event->modifiers() & Qt::ControlModifier) {
        zoomBy(steps.y());
        event->accept();
        return;
    }
    const int lines = QApplication::wheelScrollLines();
    const bool horizontal = event->angleDelta().x() != 0 || (event->modifiers() & Qt::ShiftModifier);
    if (horizontal) {
        const int delta = steps.x() != 0 ? steps.x() : steps.y();
        model_->setLeftColumn(model_->leftColumn() - delta * lines);
    } else {
        model_->setTopLine(model_->topLine() - steps.y() * lines);
    }
    event->accept();
}

void TSynEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!popupMenu_) return;
    popupMenu_->popup(event->globalPos());
    event->accept();
}

} // namespace qm
