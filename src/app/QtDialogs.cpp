// Qt's boxes and dialogs with the program's titles, buttons, filters and options.
#include "QtDialogs.h"

#include "OpenFileDialog.h"
#include "QuillmereApplication.h"
#include "core/ErrorText.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace qm {

namespace {

// File names and messages are bytes as the file system spells names; Qt holds that encoding for us.
QString toQString(const std::string &bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string toBytes(const QString &text)
{
    return QFile::encodeName(text).toStdString();
}

// "*.*" would hide every file without a dot here, so the one entry shows its usual description and
// matches every file.
const QString kAllFilesFilter = QStringLiteral("All Files (*.*) (*)");

// The file-name completion list is a window of its own that closing the dialog leaves open, where
// it would take the next key; it goes with the dialog.
void closeCompletionPopups(const QWidget &dialog)
{
    for (QCompleter *completer : dialog.findChildren<QCompleter *>()) {
        if (QAbstractItemView *popup = completer->popup(); popup && popup->isVisible())
            popup->hide();
    }
}

} // namespace

void QtDialogs::setOwner(QWidget *owner)
{
    owner_ = owner;
}

QWidget *QtDialogs::visibleOwner() const
{
    return owner_ && owner_->isVisible() ? owner_.data() : nullptr;
}

bool QtDialogs::askYesNo(const std::string &question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), toQString(question), QMessageBox::NoButton,
                    visibleOwner());
    QPushButton *yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no); // Esc and the title bar's close button answer No
    box.setWindowModality(Qt::ApplicationModal);
    // Shown first so that its size is known, then centred on the screen rather than over the window.
    box.show();
    if (QScreen *screen = box.screen())
        box.move(box.pos() + screen->availableGeometry().center() - box.frameGeometry().center());
    box.exec();
    return box.clickedButton() == yes;
}

QFileDialog *QtDialogs::makeFileDialog(bool forSaving)
{
    QFileDialog *dialog = forSaving ? new QFileDialog(owner_) : new OpenFileDialog(owner_);
    dialog->setNameFilter(kAllFilesFilter);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening needs an existing file (or a folder map); saving takes any name in an existing folder and replaces an
    // existing file without a question.
    dialog->setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (forSaving)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

std::optional<std::string> QtDialogs::runFileDialog(QFileDialog *dialog, QString &lastChosen)
{
    dialog->selectFile(lastChosen);
    const int result = dialog->exec();
    closeCompletionPopups(*dialog);
    if (result != QDialog::Accepted)
        return std::nullopt;
    const auto *opener = qobject_cast<OpenFileDialog *>(dialog);
    const QString chosen = opener ? opener->chosenPath() : dialog->selectedFiles().value(0);
    if (chosen.isEmpty())
        return std::nullopt;
    lastChosen = chosen;
    return toBytes(lastChosen);
}

std::optional<std::string> QtDialogs::chooseFileToOpen()
{
    if (!open)
        open = makeFileDialog(false);
    return runFileDialog(open, lastOpened_);
}

std::optional<std::string> QtDialogs::chooseFileToSave()
{
    if (!save)
        save = makeFileDialog(true);
    return runFileDialog(save, lastSaved_);
}

std::optional<std::string> QtDialogs::askLine(const std::string &caption, const std::string &prompt,
                                              const std::string &value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(visibleOwner(), toQString(caption), toQString(prompt),
                                               QLineEdit::Normal, toQString(value), &ok);
    if (!ok)
        return std::nullopt;
    return toBytes(text);
}

void QtDialogs::showError(const std::string &message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), toQString(errorBoxText(message)),
                    QMessageBox::Ok, visibleOwner());
    box.exec();
}

void QtDialogs::showMessage(const std::string &message)
{
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(kApplicationTitle), toQString(message),
                    QMessageBox::Ok, visibleOwner());
    box.exec();
}

} // namespace qm
