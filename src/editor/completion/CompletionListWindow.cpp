// The completion list's popup window: painting, placement under the caret and forwarding to the session model.
#include "editor/completion/CompletionListWindow.h"

#include "controls/QtColors.h"
#include "controls/QtFonts.h"
#include "editor/view/KeyMapping.h"
#include "editor/view/SynEdit.h"
#include "editor/view/Windows1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace qm {

namespace {

constexpr int kFrame = 1;      // the black frame around the rows and the scroll bar
constexpr int kTextIndent = 2; // each entry starts this far from its row's left edge

} // namespace

CompletionListWindow::CompletionListWindow(CompletionProposalModel &list, TSynEdit &editor)
    : QWidget(&editor, Qt::Popup | Qt::FramelessWindowHint), list_(list), editor_(editor)
{
    // A window's font does not come from its parent: the rows use the program's dialog font.
    setFont(SansSerifFont());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setFocusPolicy(Qt::NoFocus); // the keys stay with the list
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int top) {
        list_.scrollTo(top);
        update();
    });
}

int CompletionListWindow::rowHeight() const { return fontMetrics().height(); }

QRect CompletionListWindow::rowRect(int visibleRow) const
{
    const int rowsWidth = width() - 2 * kFrame - scrollBar_->width();
    return {kFrame, kFrame + visibleRow * rowHeight(), rowsWidth, rowHeight()};
}

void CompletionListWindow::showUnderCaret()
{
    // The rows grow and shrink with the editor's zoom.
    const double zoom = editor_.zoomFactor();
    setFont(SansSerifFont(std::max(1, static_cast<int>(kDefaultFontPixels * zoom + 0.5))));
    const int listWidth = std::max(1, static_cast<int>(list_.Width * zoom + 0.5));
    setFixedSize(listWidth, std::max(1, list_.NbLinesInWindow) * rowHeight() + 2 * kFrame);
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar_);
    scrollBar_->setGeometry(width() - kFrame - scrollBarWidth, kFrame, scrollBarWidth, height() - 2 * kFrame);
    followModel();
    placeUnderCaret();
    show();
    setFocus(Qt::PopupFocusReason);
}

void CompletionListWindow::placeUnderCaret()
{
    const QPoint caretCell = editor_.caretPixelPosition();
    QPoint topLeft = editor_.mapToGlobal(caretCell + QPoint(0, editor_.lineHeight()));
    // Kept on the caret's screen: a list that would run off the bottom opens above the caret's line,
    // one that would run off the right edge moves left.
    if (const QScreen *screen = editor_.screen()) {
        const QRect desktop = screen->availableGeometry();
        if (topLeft.y() + height() > desktop.bottom() + 1)
            topLeft.setY(editor_.mapToGlobal(caretCell).y() - height());
        topLeft.setX(std::max(desktop.left(), std::min(topLeft.x(), desktop.right() + 1 - width())));
        topLeft.setY(std::max(desktop.top(), topLeft.y()));
    }
    move(topLeft);
}

void CompletionListWindow::followModel()
{
    if (!list_.isOpen()) {
        hide();
        editor_.setFocus(Qt::OtherFocusReason);
        return;
    }
    {
        const QSignalBlocker quiet(scrollBar_); // the model already stands where the bar is set to
        scrollBar_->setRange(0, list_.scrollMaximum());
        scrollBar_->setPageStep(list_.NbLinesInWindow);
        scrollBar_->setSingleStep(1);
        scrollBar_->setValue(list_.topRow());
    }
    update();
}

bool CompletionListWindow::focusNextPrevChild(bool)
{
    return false; // Tab and Shift+Tab belong to the list's key table, not to focus moves
}

void CompletionListWindow::keyPressEvent(QKeyEvent *event)
{
    const EditorKey key = editorKeyOf(*event);
    event->accept();
    list_.handleKey(editor_.model(), CompletionKey{key.shortcut, key.character});
    followModel();
}

void CompletionListWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (!rect().contains(at)) {
        QWidget::mousePressEvent(event); // a press outside closes the popup
        return;
    }
    event->accept();
    if (at.x() < rowRect(0).right() + 1 && at.y() >= kFrame) {
        list_.pressRow((at.y() - kFrame) / rowHeight());
        followModel();
    }
}

void CompletionListWindow::wheelEvent(QWheelEvent *event)
{
    QApplication::sendEvent(scrollBar_, event);
}

void CompletionListWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(clWindow));
    painter.setPen(toQColor(clBlack));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const std::vector<std::string> &items = list_.items();
    const int rows = std::max(1, list_.NbLinesInWindow);
    for (int row = 0; row < rows; ++row) {
        const int index = list_.topRow() + row;
        if (index >= static_cast<int>(items.size())) break;
        const QRect cell = rowRect(row);
        const bool highlighted = index == list_.position();
        if (highlighted) painter.fillRect(cell, toQColor(list_.ClSelect));
        painter.setPen(toQColor(highlighted ? clHighlightText : clWindowText));
        painter.drawText(cell.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         Windows1252::codec().decode(items[static_cast<std::size_t>(index)]));
    }
}

void CompletionListWindow::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (list_.isOpen()) hide();
}

void CompletionListWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    list_.cancel(); // closed by anything but the model itself: nothing is inserted
}

} // namespace qm
