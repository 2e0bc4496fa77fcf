// Builds the About box's controls at their places and gives it its focus, key and placement rules.
#include "AboutForm.h"

#include "AppResources.h"
#include "controls/Panel.h"
#include "controls/QtColors.h"
#include "controls/QtFonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace qm {

namespace {

constexpr QSize kClientSize(258, 136);
constexpr TColor kNoticeGray = 0x00464646u;

void setTextColor(QWidget *widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const QPoint &place, const QString &text, const QFont &font, TColor color)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    setTextColor(label, color);
    label->move(place);
    label->adjustSize();
    return label;
}

QLabel *makePicture(QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setPixmap(QPixmap(AboutPicturePath()));
    picture->move(2, 2);
    picture->adjustSize();
    return picture;
}

TPanel *makeFrame(QWidget *parent)
{
    auto *frame = new TPanel(parent);
    frame->SetBevelOuter(TBevelCut::bvLowered);
    frame->SetBevelInner(TBevelCut::bvRaised);
    frame->setGeometry(16, 16, 68, 68);
    return frame;
}

QPushButton *makeOkButton(QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("OK"), parent);
    button->setGeometry(88, 104, 75, 25);
    // Not the default button, but a focused button takes Enter, as push buttons do on the desktop.
    button->setDefault(false);
    button->setAutoDefault(true);
    return button;
}

} // namespace

TAboutForm::TAboutForm(QWidget *owner)
    // Customised hints: the window manager is told of exactly a title and a close button, and so
    // offers neither minimising nor maximising the modal box.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      Panel1(makeFrame(this)),
      Image1(makePicture(Panel1)),
      Label1(makeLabel(this, {96, 16}, QStringLiteral("Quillmere 0.3"), SansSerifFont(16, true), clWindowText)),
      Label2(makeLabel(this, {96, 66}, QStringLiteral("Made by the Quillmere team"), SansSerifFont(kDefaultFontPixels, true),
                       clGray)),
      Button1(makeOkButton(this)),
      Label3(makeLabel(this, {96, 44}, QStringLiteral("Built with Qt."), SansSerifFont(), kNoticeGray))
{
    setWindowTitle(QStringLiteral("About Quillmere"));
    setFixedSize(kClientSize);
    setFont(SansSerifFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(clBtnFace));
    palette.setColor(QPalette::WindowText, toQColor(clWindowText));
    setPalette(palette);
    setAutoFillBackground(true);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

void TAboutForm::Button1Click() { reject(); }

void TAboutForm::showEvent(QShowEvent *event)
{
    if (!placed_) {
        move(FirstPosition());
        placed_ = true;
    }
    QDialog::showEvent(event);
    Button1->setFocus(Qt::OtherFocusReason);
}

void TAboutForm::changeEvent(QEvent *event)
{
    // A window manager may minimise any window; a hidden modal box would leave the main window
    // blocked with nothing to answer, so the box comes straight back.
    if (event->type() == QEvent::WindowStateChange && isVisible() && (windowState() & Qt::WindowMinimized))
        QMetaObject::invokeMethod(this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); },
                                  Qt::QueuedConnection);
    QDialog::changeEvent(event);
}

void TAboutForm::keyPressEvent(QKeyEvent *event)
{
    // The box has no cancel button, so Esc closes nothing.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPoint TAboutForm::FirstPosition() const
{
    QRect around;
    if (parentWidget() != nullptr)
        around = parentWidget()->window()->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    const QSize box = frameGeometry().size();
    const int left = around.left() + (around.width() - box.width()) / 2;
    const int top = around.top() + (around.height() - box.height()) / 2;
    return {std::max(0, left), std::max(0, top)};
}

} // namespace qm
