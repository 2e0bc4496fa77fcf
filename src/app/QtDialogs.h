// The real boxes and dialogs: Qt's message boxes, file dialogs and input dialog as the program shows them.
#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QString>

class QFileDialog;
class QWidget;

namespace qm {

class QtDialogs final : public Dialogs {
public:
    QtDialogs() = default;
    QtDialogs(const QtDialogs &) = delete;
    QtDialogs &operator=(const QtDialogs &) = delete;

    // The window the boxes and dialogs are modal over; the file dialogs become its children.
    void setOwner(QWidget *owner);

    bool askYesNo(const std::string &question) override;
    std::optional<std::string> chooseFileToOpen() override;
    std::optional<std::string> chooseFileToSave() override;
    std::optional<std::string> askLine(const std::string &caption, const std::string &prompt,
                                       const std::string &value) override;
    void showError(const std::string &message) override;
    void showMessage(const std::string &message) override;

    // The open-file and the save-file dialog, made on first use; each keeps the name last chosen in it.
    QPointer<QFileDialog> open;
    QPointer<QFileDialog> save;

private:
    QFileDialog *makeFileDialog(bool forSaving);
    std::optional<std::string> runFileDialog(QFileDialog *dialog, QString &lastChosen);
    // The owner while it is on screen; boxes raised before it shows stand on their own.
    QWidget *visibleOwner() const;

    QPointer<QWidget> owner_;
    QString lastOpened_;
    QString lastSaved_;
};

} // namespace qm
