// SignatureHelp: the small window above the caret's line with the signature of the call being typed.
#pragma once

#include "aids/DeclarationLookup.h"
#include "editor/view/SynEdit.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>


class QWidget;

namespace qm {


// Opens when "(" or "," is typed inside a call of a known function, or on Ctrl+Shift+Space; follows
// the caret to the innermost call around it and closes once the caret is in none (after the ")"
// that ends it, on another line), on Esc, or when the focus moves to another part of the window.
// It never takes the focus, so the completion list and auto-complete keep their keys.
class SignatureHelp : public QObject {
    Q_OBJECT

public:
    SignatureHelp(TSynEdit *edit, const DeclarationLookup &lookup, QObject *parent = nullptr);
    ~SignatureHelp() override;

    // Ctrl+Shift+Space: shows the signature of the call around the caret; false when there is none.
    bool showOnDemand();
    void hide();
    bool isShown() const;
    // The rich text shown, empty while closed.
    QString shownText() const;
    QLabel *window() const { return window_; }

private:
    void follow();
    bool showHere();

    // The window tears its widgets down in an order of its own: the editor may go first.
    QPointer<TSynEdit> edit_;
    const DeclarationLookup &lookup_;
    QPointer<QLabel> window_;
    bool opening_ = false; // "(" or "," was just typed: open once it is in the text
    // An edit moves the caret and changes the text in two notifications, in an order of the model's
    // own; the window looks at the caret once both are in, when control is back in the event loop.
    QTimer settle_;
    int keyDownTicket_ = 0;
    int keyPressTicket_ = 0;
};

} // namespace qm
