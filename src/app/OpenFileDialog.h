// The open-file dialog, which also takes a folder map (a folder holding war3map.j) as its choice.
#pragma once

#include <QFileDialog>

namespace qm {

class OpenFileDialog final : public QFileDialog {
    Q_OBJECT
public:
    explicit OpenFileDialog(QWidget *parent);

    // The path the last Open chose: a file, or a folder map.
    const QString &chosenPath() const { return chosen_; }

protected:
    // Open on a selected or typed folder map accepts it, where the plain dialog would go into it; so
    // does Open with an empty name while the dialog shows the inside of a folder map (the dialog then
    // names that folder).
    void accept() override;

private:
    QString chosen_;
};

} // namespace qm
