// The editor stand-in: paints the document's lines plainly and opens the popup menu.
#include "EditorPlaceholder.h"

#include "editor/model/EditorModel.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace qm {

// The widget owns its model from the start. StrongFocus lets it take focus by both click and Tab,
// and the Base role fills it with the palette's text-entry background.
EditorPlaceholder::EditorPlaceholder(QWidget *parent) : QWidget(parent), model_(std::make_unique<EditorModel>())
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

EditorPlaceholder::~EditorPlaceholder() = default;

void EditorPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int lineHeight = fontMetrics().height();
    // Lines are numbered from 1. Each baseline sits at line * lineHeight, and the loop stops at
    // the first line whose top falls below the widget.
    for (int line = 1; line <= model_->lineCount() && (line - 1) * lineHeight < height(); ++line)
        painter.drawText(4, line * lineHeight, QString::fromLatin1(model_->line(line)));
}

void EditorPlaceholder::contextMenuEvent(QContextMenuEvent *event)
{
    // Without a menu, a right click does nothing. The QPointer turns null if the menu is
    // destroyed.
    if (popupMenu_)
        popupMenu_->popup(event->globalPos());
}

} // namespace qm
