// The application object: its title and the last net for errors that escape an event handler.
#pragma once

#include <QApplication>

namespace qm {

class Dialogs;

// The title of the application, shown on the task bar and as the title of the error box.
inline constexpr const char *kApplicationTitle = "Quillmere";

// Every event passes notify(); an error that an event handler raises and does not handle is shown
// in the error box there, and the event loop goes on. Handlers that Qt calls outside event delivery
// go through runGuarded (ErrorGuard.h), which shows errors in the same box.
class QuillmereApplication : public QApplication {
    Q_OBJECT

public:
    QuillmereApplication(int &argc, char **argv);

    // The box errors are shown in; without one they are written to standard error.
    void setErrorBox(Dialogs *errorBox) { errorBox_ = errorBox; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void showError(const char *message);

    Dialogs *errorBox_ = nullptr;
};

} // namespace qm
