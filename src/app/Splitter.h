// TSplitter: the 5-pixel bar between two panes that resizes the pane beside it.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace qm {

// Sits between a pane aligned to one edge of the parent and the control that fills the rest. A drag
// shows a pattern line at the new place and resizes the pane when the button is released. The pane
// keeps at least MinSize pixels while open; dragged below that it snaps shut (size 0) and can be
// dragged open again. The filling control keeps MinSize pixels too.
//
// The pane's size is held as its fixed width (or height), which the parent's box layout honours.
class TSplitter : public QWidget {
    Q_OBJECT

public:
    // The edge the splitter and its pane are aligned to.
    enum class TAlign { alLeft, alRight, alTop, alBottom };

    TSplitter(TAlign align, QWidget *parent = nullptr);

    TAlign Align() const { return align_; }
    int MinSize() const { return minSize_; }

    // The pane the splitter resizes, and the control that fills the rest of the parent.
    void SetControls(QWidget *pane, QWidget *fill);
    QWidget *Control() const { return pane_; }

    // The pane's size along the drag: its width for left and right, its height for top and bottom.
    int PaneSize() const;
    void SetPaneSize(int size);

signals:
    void moved(int paneSize);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool horizontal() const { return align_ == TAlign::alLeft || align_ == TAlign::alRight; }
    int along(QPoint p) const { return horizontal() ? p.x() : p.y(); }
    int extentOf(const QWidget *w) const { return horizontal() ? w->width() : w->height(); }
    // The pane size that a drag to this global position asks for, after the limits.
    int sizeForDragTo(QPoint globalPos) const;
    void showPatternLine(int paneSize);

    TAlign align_;
    int minSize_;
    QPointer<QWidget> pane_;
    QPointer<QWidget> fill_;
    bool dragging_ = false;
    QPoint dragStart_;
    int startSize_ = 0;
    int maxSize_ = 0;
    int newSize_ = 0;
    QWidget *patternLine_ = nullptr;
};

} // namespace qm
