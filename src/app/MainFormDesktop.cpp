// The main window on the Linux desktop: a file named on the command line, files dropped on the window, the error list's menu.
#include "MainForm.h"

#include "ErrorGuard.h"
#include "ErrorListMenu.h"
#include "QuillmereApplication.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace qm {

namespace {

// The local files among dropped URLs, as the file system spells their paths; other URLs are left out.
std::vector<std::string> droppedFiles(const QMimeData *data)
{
    std::vector<std::string> paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return paths;
}

std::string nameOf(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }

} // namespace

void TMainForm::createDesktopIntegration()
{
    setAcceptDrops(true);
    errorListMenu_ = std::make_unique<ErrorListMenu>(*errors);
}

void TMainForm::OpenFile(const std::string &path)
{
    runGuarded(dialogs_, [&] { document_->openFile(path); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that bring a local file; text dragged onto the editor is the editor's.
    if (!droppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void TMainForm::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event)
{
    const std::vector<std::string> paths = droppedFiles(event->mimeData());
    if (paths.empty())
        return;
    event->acceptProposedAction();
    // The file manager waits until the drop is taken; questions and boxes come after that.
    QTimer::singleShot(0, this, [this, paths] { openDroppedFiles(paths); });
}

void TMainForm::openDroppedFiles(const std::vector<std::string> &paths)
{
    OpenFile(paths.front());
    if (paths.size() < 2)
        return;
    std::string rest;
    for (std::size_t i = 1; i < paths.size(); ++i)
        rest += (i > 1 ? ", " : "") + nameOf(paths[i]);
    dialogs_.showInformation(kApplicationTitle, "Quillmere holds one script at a time, so only " + nameOf(paths.front()) +
                         " was opened. Not opened: " + rest + ".");
}

} // namespace qm
