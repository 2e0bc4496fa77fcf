// The splitter's drag: limits, the pattern line while dragging, and the resize on release.
#include "Splitter.h"

#include "core/SplitterRule.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

namespace qm {

namespace {

// The dotted line that shows where the splitter will land while it is dragged.
class PatternLine : public QWidget {
public:
    explicit PatternLine(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    }
};

} // namespace

TSplitter::TSplitter(TAlign align, QWidget *parent) : QWidget(parent), align_(align), minSize_(kSplitterMinSize)
{
    setCursor(horizontal() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TSplitter::SetControls(QWidget *pane, QWidget *fill)
{
    pane_ = pane;
    fill_ = fill;
}

int TSplitter::PaneSize() const
{
    return pane_ ? extentOf(pane_) : 0;
}

void TSplitter::SetPaneSize(int size)
{
    if (!pane_)
        return;
    if (horizontal())
        pane_->setFixedWidth(size);
    else
        pane_->setFixedHeight(size);
    // Lay the panes out at once, so the next drag measures the sizes the user sees.
    if (QWidget *parent = parentWidget(); parent && parent->layout())
        parent->layout()->activate();
}

void TSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pane_ || !fill_)
        return;
    dragging_ = true;
    dragStart_ = event->globalPosition().toPoint();
    startSize_ = PaneSize();
    maxSize_ = splitterMaxSize(startSize_, extentOf(fill_), minSize_);
    newSize_ = startSize_;
    showPatternLine(newSize_);
}

void TSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_)
        return;
    newSize_ = sizeForDragTo(event->globalPosition().toPoint());
    showPatternLine(newSize_);
}

void TSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    if (patternLine_)
        patternLine_->hide();
    newSize_ = sizeForDragTo(event->globalPosition().toPoint());
    SetPaneSize(newSize_);
    emit moved(newSize_);
}

int TSplitter::sizeForDragTo(QPoint globalPos) const
{
    const int delta = along(globalPos) - along(dragStart_);
    // A pane on the right or at the bottom grows when the splitter moves towards the start.
    const bool paneBeforeSplitter = align_ == TAlign::alLeft || align_ == TAlign::alTop;
    const int requested = paneBeforeSplitter ? startSize_ + delta : startSize_ - delta;
    return splitPaneSize(requested, maxSize_, minSize_);
}

void TSplitter::showPatternLine(int paneSize)
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    if (!patternLine_)
        patternLine_ = new PatternLine(parent);
    const int shift = paneSize - startSize_;
    QRect line = geometry();
    switch (align_) {
    case TAlign::alLeft: line.translate(shift, 0); break;
    case TAlign::alRight: line.translate(-shift, 0); break;
    case TAlign::alTop: line.translate(0, shift); break;
    case TAlign::alBottom: line.translate(0, -shift); break;
    }
    patternLine_->setGeometry(line);
    patternLine_->raise();
    patternLine_->show();
}

} // namespace qm
