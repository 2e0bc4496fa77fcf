// ReportWatcher: tells the main window at once when something changes in the program folder, so a report renamed into place is taken without waiting for the next poll tick.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include <string>

namespace qm {

// Watches one folder (inotify underneath on Linux). It only says "look now": whether a report is
// there, new and complete is for the poll handler to decide by its usual rules. Where the folder
// cannot be watched, it stays silent and the poll timer alone finds reports, as before.
class ReportWatcher : public QObject {
    Q_OBJECT

public:
    explicit ReportWatcher(const std::string &folder, QObject *parent = nullptr);

    bool watching() const { return !watcher_.directories().isEmpty(); }

signals:
    void folderChanged();

private:
    QFileSystemWatcher watcher_;
};

} // namespace qm
