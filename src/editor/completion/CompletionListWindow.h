// The completion list's popup window: draws the session model's rows and hands it every key, press and scroll.
#pragma once

#include "editor/completion/CompletionProposalModel.h"

#include <QWidget>

class QScrollBar;

namespace qm {

class TSynEdit;

// A borderless popup of the model's Width and NbLinesInWindow rows plus 2 pixels, with a one-pixel
// black frame, the window colour as background, the highlighted row filled with ClSelect and a
// vertical scroll bar on the right. It decides nothing itself: keys go to the model's key table,
// row presses and scrolling to the model, and whenever the model closes the window hides and the
// editor gets the focus back. Hiding for any other reason (a click elsewhere, loss of focus)
// cancels the list.
class CompletionListWindow : public QWidget {
    Q_OBJECT

public:
    CompletionListWindow(CompletionProposalModel &list, TSynEdit &editor);

    // Shows the open list with its top-left corner under the caret's cell, kept on the caret's screen,
    // and takes the keyboard focus.
    void showUnderCaret();

    // Each row is as high as a line of text in the window's font.
    int rowHeight() const;
    QScrollBar *scrollBar() const { return scrollBar_; }
    // Where a row is drawn (0 is the top row shown), in window coordinates.
    QRect rowRect(int visibleRow) const;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Brings the rows and the scroll bar up to the model, or hides when the model has closed.
    void followModel();
    void placeUnderCaret();

    CompletionProposalModel &list_;
    TSynEdit &editor_;
    QScrollBar *scrollBar_ = nullptr;
};

} // namespace qm
