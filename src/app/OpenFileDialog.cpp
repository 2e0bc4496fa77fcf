// Accepting a folder map in the open-file dialog.
#include "OpenFileDialog.h"

#include "maps/MapScript.h"

#include <QFile>

namespace qm {

OpenFileDialog::OpenFileDialog(QWidget *parent) : QFileDialog(parent)
{
}

void OpenFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1 && maps::isFolderMap(QFile::encodeName(chosen.constFirst()).toStdString())) {
        QDialog::accept(); // selectedFiles() keeps naming the folder
        return;
    }
    QFileDialog::accept();
}

} // namespace qm
