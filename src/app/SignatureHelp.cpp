// The signature window: when it opens, where it stands, what it shows and when it closes.
#include "SignatureHelp.h"

#include "DeclarationHtml.h"
#include "aids/NameHelp.h"
#include "editor/view/SynEdit.h"
#include "platform/Shortcut.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace qm {

namespace {

constexpr TShortCut kCtrlShiftSpace = shortcut(vk::Space, scCtrl | scShift);
constexpr TShortCut kEscape = shortcut(vk::Escape);

} // namespace

SignatureHelp::SignatureHelp(TSynEdit *edit, const DeclarationLookup &lookup, QObject *parent)
    : QObject(parent), edit_(edit), lookup_(lookup)
{
    // A tool-tip window: on top, without frame or focus, so typing goes on in the editor.
    window_ = new QLabel(edit_, Qt::ToolTip | Qt::FramelessWindowHint);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->setFocusPolicy(Qt::NoFocus);
    window_->setTextFormat(Qt::RichText);
    window_->setForegroundRole(QPalette::ToolTipText);
    window_->setBackgroundRole(QPalette::ToolTipBase);
    window_->setAutoFillBackground(true);
    window_->setFrameStyle(QFrame::Box | QFrame::Plain);
    window_->setMargin(3);
    window_->setFont(edit_->font());

    keyDownTicket_ = edit_->joinKeyDown([this](const EditorKey &key) {
        if (key.shortcut == kCtrlShiftSpace && !edit_->ReadOnly()) {
            showOnDemand();
            return true;
        }
        if (key.shortcut == kEscape && isShown()) {
            hide();
            return true;
        }
        return false;
    });
    keyPressTicket_ = edit_->joinKeyPress([this](char32_t character) {
        if ((character == U'(' || character == U',') && !edit_->ReadOnly()) opening_ = true;
        return false; // the character is still typed
    });
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    connect(&settle_, &QTimer::timeout, this, &SignatureHelp::follow);
    const auto changed = [this] {
        if (opening_ || isShown()) settle_.start();
    };
    connect(edit_, &TSynEdit::textChanged, this, changed);
    connect(edit_, &TSynEdit::caretPositionChanged, this, changed);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Another part of this window took the focus; a popup of its own (the completion list) did not.
        if (edit_ && now && now != edit_ && now->window() == edit_->window()) hide();
    });
}

SignatureHelp::~SignatureHelp()
{
    if (!edit_) return;
    edit_->leaveKeyDown(keyDownTicket_);
    edit_->leaveKeyPress(keyPressTicket_);
}

bool SignatureHelp::showOnDemand()
{
    opening_ = false;
    settle_.stop();
    return showHere();
}

void SignatureHelp::follow()
{
    if (!opening_ && !isShown()) return;
    opening_ = false;
    showHere();
}

bool SignatureHelp::showHere()
{
    const TextPos caret = edit_->caretPos();
    const std::optional<Signature> signature = signatureAt(edit_->lineText(caret.line), caret, lookup_);
    if (!signature) {
        hide();
        return false;
    }
    window_->setText(signatureHtml(*signature));
    window_->adjustSize();
    // Just above the caret's line, starting under the function's name; kept on the screen.
    const QPoint nameCell = edit_->pixelOf({caret.line, signature->call.nameColumn});
    QPoint topLeft = edit_->viewport()->mapToGlobal(QPoint(std::max(nameCell.x(), 0), nameCell.y())) -
                     QPoint(0, window_->height() + 1);
    if (const QScreen *screen = edit_->screen()) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - window_->width())));
        if (topLeft.y() < area.top()) // no room above: below the line instead
            topLeft.setY(edit_->viewport()->mapToGlobal(nameCell).y() + edit_->lineHeight() + 1);
    }
    window_->move(topLeft);
    window_->show();
    return true;
}

void SignatureHelp::hide()
{
    opening_ = false;
    settle_.stop();
    if (window_) window_->hide();
}

bool SignatureHelp::isShown() const
{
    return window_ && window_->isVisible();
}

QString SignatureHelp::shownText() const
{
    return isShown() ? window_->text() : QString();
}

} // namespace qm
