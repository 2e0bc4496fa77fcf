// Program start: the application titled "Quillmere", the main window, the hidden About box, the message loop.
#include "AboutForm.h"
#include "AppResources.h"
#include "MainForm.h"
#include "QtDialogs.h"
#include "QuillmereApplication.h"

#include <QFile>

namespace {

// The folder of the running program file, ending in a path delimiter.
std::string programFolder()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
}

} // namespace

int main(int argc, char **argv)
{
    // The command line is not read: Qt is given the program's name only.
    (void)argc;
    int programNameOnly = 1;
    qm::QuillmereApplication app(programNameOnly, argv);
    qm::QuillmereApplication::setWindowIcon(qm::ApplicationIcon());

    qm::QtDialogs dialogs;
    app.setErrorBox(&dialogs);
    qm::TMainForm MainForm(dialogs, programFolder());
    dialogs.setOwner(&MainForm);
    qm::TAboutForm AboutForm(&MainForm); // hidden until Help > About
    MainForm.SetAboutForm(&AboutForm);

    MainForm.show();
    return qm::QuillmereApplication::exec();
}
