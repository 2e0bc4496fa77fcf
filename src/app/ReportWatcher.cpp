// Watching the program folder for the checker's report.
#include "ReportWatcher.h"

#include <QFile>

namespace qm {

ReportWatcher::ReportWatcher(const std::string &folder, QObject *parent) : QObject(parent)
{
    // The folder's name is bytes; decode it as the file system does, so any name round-trips.
    watcher_.addPath(QFile::decodeName(QByteArray::fromStdString(folder)));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ReportWatcher::folderChanged);
}

} // namespace qm
