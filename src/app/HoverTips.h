// HoverTips: the declaration of the name under the resting mouse (or at the caret, on a key) as a tooltip.
#pragma once

#include "aids/DeclarationLookup.h"
#include "editor/view/SynEdit.h"

#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QString>
#include <QTimer>

namespace qm {


// Watches the editor's text area: when the mouse rests on a name for kRestMs the tooltip shows its
// declaration; moving the mouse, a key, a click, the wheel or a change of the text hides it.
class HoverTips : public QObject {
    Q_OBJECT

public:
    static constexpr int kRestMs = 500;

    HoverTips(TSynEdit *edit, const DeclarationLookup &lookup, QObject *parent = nullptr);
    ~HoverTips() override;

    // The tooltip for the name at the caret, below the caret's line; false when there is none.
    bool showAtCaret();
    void hide();
    // The rich text of the tooltip on screen, empty when none of ours is.
    QString shownText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAtRestingMouse();
    bool showAt(TextPos pos, bool atCaret, QPoint viewportPoint);

    // The window tears its widgets down in an order of its own: the editor may go first.
    QPointer<TSynEdit> edit_;
    const DeclarationLookup &lookup_;
    QTimer rest_;
    QPoint mousePoint_;
    QString shown_;
    int keyTicket_ = 0;
};

} // namespace qm
