// Accepting a folder map in the open-file dialog.
#include "OpenFileDialog.h"

#include "maps/MapScript.h"

#include <QFile>

namespace qm {

namespace {

// An empty path is turned down before it is encoded and checked.
bool isFolderMap(const QString &path)
{
    return !path.isEmpty() && maps::isFolderMap(QFile::encodeName(path).toStdString());
}

} // namespace

OpenFileDialog::OpenFileDialog(QWidget *parent) : QFileDialog(parent)
{
}

void OpenFileDialog::accept()
{
    const QStringList selected = selectedFiles();
    // Several selected files, or none, leave chosen_ empty, so only a single path can count as a
    // folder map.
    chosen_ = selected.size() == 1 ? selected.constFirst() : QString();
    if (isFolderMap(chosen_)) {
        // QDialog::accept closes the dialog at once, skipping QFileDialog's handling, which would
        // enter the folder.
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}

} // namespace qm
