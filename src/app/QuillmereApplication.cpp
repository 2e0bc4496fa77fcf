// The application object and its error net.
#include "QuillmereApplication.h"

#include "platform/Dialogs.h"

#include <cstdio>
#include <exception>

namespace qm {

QuillmereApplication::QuillmereApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Only the application name: a display name would be appended to every window caption.
    setApplicationName(kApplicationTitle);
}

bool QuillmereApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(error.what());
    } catch (...) {
        showError("Unknown error");
    }
    return true;
}

void QuillmereApplication::showError(const char *message)
{
    if (errorBox_)
        errorBox_->showError(message);
    else
        std::fprintf(stderr, "%s\n", message);
}

} // namespace qm
