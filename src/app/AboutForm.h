// TAboutForm: the modal box that names the program and its version, closed by its OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qm {

class TPanel;

// A fixed 258 x 136 box. OK is its only focusable control and neither its default nor its cancel
// button: Enter and Space press it because it has the focus, Esc does nothing. OK and the title bar's
// close button both end the box with the cancel result. The first showing centres it over its owner
// (the main window), kept at non-negative screen coordinates; later showings keep where it was left.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *owner = nullptr);

    // The box's controls, in declaration order; the box owns them.
    TPanel *const Panel1;
    QLabel *const Image1;
    QLabel *const Label1;
    QLabel *const Label2;
    QPushButton *const Button1;
    QLabel *const Label3;

    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Where the first showing puts the box's top-left corner.
    QPoint FirstPosition() const;

    bool placed_ = false;
};

} // namespace qm
