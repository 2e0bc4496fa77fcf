// The open-file dialog, which also takes a folder map (a folder holding war3map.j) as its choice.
#pragma once

#include <QFileDialog>

namespace qm {

class OpenFileDialog final : public QFileDialog {
    Q_OBJECT
public:
    explicit OpenFileDialog(QWidget *parent);

protected:
    // Open on a selected or typed folder map accepts it, where the plain dialog would go into it.
    void accept() override;
};

} // namespace qm
