// TSynEdit drag and drop: a selection dragged within the editor moves (Ctrl: copies) as one undo step; text dropped from outside is pasted.
#include "SynEdit.h"

#include "BlockDrop.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace qm {

namespace {

// Files and links dragged from other programs carry their URLs as text too; they are the window's to open.
bool carriesText(const QMimeData *data)
{
    return data && !data->hasUrls() && (data->hasText() || data->hasFormat(kEditorBlockMimeType));
}

} // namespace

void TSynEdit::startBlockDrag()
{
    const std::optional<ClipboardEntries> entries = model_->copySelection();
    if (!entries) return;
    const TextPos begin = model_->selectionBegin();
    const TextPos end = model_->selectionEnd();
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeDataOf(*entries));
    draggingBlock_ = true;
    blockDroppedHere_ = false;
    // Text cannot leave a read-only document: other programs may only copy it.
    const Qt::DropAction action = model_->readOnly() ? drag->exec(Qt::CopyAction, Qt::CopyAction)
                                                     : drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    draggingBlock_ = false;
    dropCaret_.reset();
    invalidate();
    // Moved into another program: the text leaves this document, as one undo step.
    if (!blockDroppedHere_ && action == Qt::MoveAction && model_->selectionBegin() == begin &&
        model_->selectionEnd() == end) {
        model_->replaceSelection({});
    }
}

void TSynEdit::dropSelectionAt(TextPos drop, bool copy)
{
    if (model_->readOnly() || !model_->hasSelection() || model_->selectionMode() != TSynSelectionMode::smNormal) return;
    const std::optional<BlockDropEdit> edit =
        planBlockDrop(*model_, model_->selectionBegin(), model_->selectionEnd(), drop, copy);
    if (!edit) {
        model_->setCaret(drop);
        return;
    }
    model_->setSelection(edit->replaceFrom, edit->replaceTo);
    if (edit->replaceFrom == edit->replaceTo) model_->setCaret(edit->replaceFrom);
    model_->replaceSelection(edit->text);
    model_->setSelection(edit->selectFrom, edit->selectTo);
}

void TSynEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (model_->readOnly() || !carriesText(event->mimeData())) return;
    event->acceptProposedAction();
}

void TSynEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (model_->readOnly() || !carriesText(event->mimeData())) {
        event->ignore();
        return;
    }
    const TextPos pos = positionAt(event->position().toPoint());
    if (dropCaret_) updateCaretCell(*dropCaret_);
    dropCaret_ = pos;
    updateCaretCell(pos);
    if (draggingBlock_) {
        event->setDropAction((event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void TSynEdit::dragLeaveEvent(QDragLeaveEvent *)
{
    if (dropCaret_) updateCaretCell(*dropCaret_);
    dropCaret_.reset();
}

void TSynEdit::dropEvent(QDropEvent *event)
{
    if (dropCaret_) updateCaretCell(*dropCaret_);
    dropCaret_.reset();
    const QMimeData *data = event->mimeData();
    if (model_->readOnly() || !carriesText(data)) return;
    const TextPos pos = positionAt(event->position().toPoint());
    setFocus();
    if (draggingBlock_) {
        const bool copy = (event->modifiers() & Qt::ControlModifier) != 0;
        dropSelectionAt(pos, copy);
        blockDroppedHere_ = true;
        event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
        return;
    }
    if (const std::optional<ClipboardText> text = clipboardTextOf(*data)) {
        model_->setCaret(pos);
        model_->paste(*text);
    }
    event->acceptProposedAction();
}

} // namespace qm
