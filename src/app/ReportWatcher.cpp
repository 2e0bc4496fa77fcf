// Watching the program folder for the checker's report.
#include "ReportWatcher.h"

#include <QFile>

namespace qm {

ReportWatcher::ReportWatcher(const std::string &folder, QObject *parent) : QObject(parent)
{
    // The folder's name is bytes. A name Qt cannot decode without loss (not UTF-8) would watch some
    // other path, so such a folder, like a missing one, is left to the poll alone.
    const QByteArray bytes = QByteArray::fromStdString(folder);
    const QString path = QFile::decodeName(bytes);
    if (!bytes.isEmpty() && QFile::encodeName(path) == bytes) watcher_.addPath(path);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ReportWatcher::folderChanged);
}

} // namespace qm
