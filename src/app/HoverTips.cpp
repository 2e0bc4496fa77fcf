// Showing and hiding declaration tooltips over the editor.
#include "HoverTips.h"

#include "DeclarationHtml.h"
#include "editor/view/SynEdit.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace qm {

HoverTips::HoverTips(TSynEdit *edit, const DeclarationLookup &lookup, QObject *parent)
    : QObject(parent), edit_(edit), lookup_(lookup)
{
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, &HoverTips::showAtRestingMouse);
    edit_->viewport()->setMouseTracking(true);
    edit_->viewport()->installEventFilter(this);
    // Any key hides the tooltip; the key itself goes on to the editor.
    keyTicket_ = edit_->joinKeyDown([this](const EditorKey &) {
        hide();
        return false;
    });
    connect(edit_, &TSynEdit::textChanged, this, &HoverTips::hide);
}

HoverTips::~HoverTips()
{
    if (edit_) edit_->leaveKeyDown(keyTicket_);
}

bool HoverTips::eventFilter(QObject *watched, QEvent *event)
{
    if (edit_ && watched == edit_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const QPoint point = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (point != mousePoint_) {
                hide();
                mousePoint_ = point;
                if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) rest_.start();
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            hide();
            break;
        case QEvent::ToolTip:
            return true; // the rest timer decides when a tooltip shows
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HoverTips::showAtRestingMouse()
{
    // The character cell under the mouse: the boundary nearest to a point half a cell to the left.
    const QPoint probe = mousePoint_ - QPoint(edit_->charWidth() / 2, 0);
    if (mousePoint_.x() < edit_->textLeft()) return; // over the gutter
    const TextPos pos = edit_->positionAt(probe);
    // positionAt gives the last line for rows below the text; such a point is on no name.
    if (edit_->pixelOf(pos).y() + edit_->lineHeight() <= mousePoint_.y()) return;
    showAt(pos, false, mousePoint_);
}

bool HoverTips::showAtCaret()
{
    const TextPos caret = edit_->caretPos();
    return showAt(caret, true, edit_->pixelOf({caret.line, caret.column}));
}

bool HoverTips::showAt(TextPos pos, bool atCaret, QPoint viewportPoint)
{
    const std::optional<Hover> hover = hoverAt(edit_->lineText(pos.line), pos, lookup_, atCaret);
    if (!hover) {
        hide();
        return false;
    }
    shown_ = hoverHtml(hover->info, edit_->highlighter());
    // Just below the line, so the tooltip never covers the name it explains.
    const QPoint below(viewportPoint.x(), edit_->pixelOf({pos.line, hover->span.startColumn}).y() + edit_->lineHeight() + 2);
    QToolTip::showText(edit_->viewport()->mapToGlobal(below), shown_, edit_->viewport());
    return true;
}

void HoverTips::hide()
{
    rest_.stop();
    if (shown_.isEmpty()) return;
    shown_.clear();
    QToolTip::hideText();
}

QString HoverTips::shownText() const
{
    return QToolTip::isVisible() ? shown_ : QString();
}

} // namespace qm
