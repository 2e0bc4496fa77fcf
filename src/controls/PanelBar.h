// TPanelBar: the 20-pixel caption strip above a pane, which can also be a row of tabs switching a notebook.
#pragma once

#include "platform/StringList.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QImage;

namespace qm {

class TNotebook;

// A grey gradient under a grey frame with white text. While Captions is empty it shows Caption in bold;
// otherwise it shows the captions side by side, the one at Selected in bold, and a press of any mouse
// button on a caption selects it. Every setter repaints at once (not at the next paint cycle).
// The bar paints in its own font, the default 8-point sans-serif, whatever its parent's font is.
class TPanelBar : public QWidget {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject *sender)>;

    explicit TPanelBar(QWidget *parent = nullptr);

    // Kept for whoever sets it; the bar itself never raises it.
    const TNotifyEvent &OnClose() const { return OnClose_; }
    void SetOnClose(TNotifyEvent handler) { OnClose_ = std::move(handler); }

    const TStringList &Captions() const { return Captions_; }
    // Copies the lines; the bar never looks at the given list again.
    void SetCaptions(const TStringList &captions);

    int Selected() const { return Selected_; }
    // Stores the index (no bound applies), then, with a linked notebook, makes the notebook page named
    // like the page at that index active and repaints the notebook; then repaints the bar. When the
    // notebook has no page at the index this throws EStringListError "List index out of bounds (<index>)"
    // after storing the index and before repainting the bar.
    void SetSelected(int index);

    const std::string &Caption() const { return Caption_; }
    void SetCaption(const std::string &caption);

    // The notebook the tabs switch, not owned. Linking it does not switch its page.
    TNotebook *Notebook() const;
    void SetNotebook(TNotebook *notebook);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The widths of the captions in the style each is painted in now (bold for the selected one).
    std::vector<int> CaptionWidths() const;
    void PaintBar(QImage &image) const;

    TNotifyEvent OnClose_;
    TStringList Captions_;
    int Selected_ = 0;
    std::string Caption_;
    QPointer<TNotebook> Notebook_;
};

} // namespace qm
