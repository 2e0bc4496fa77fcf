// Program start: the application titled "Quillmere", the main window, the hidden About box, the message loop.
#include "AboutForm.h"
#include "AppResources.h"
#include "MainForm.h"
#include "QtDialogs.h"
#include "QuillmereApplication.h"

#include "platform/ProgramFolder.h"

int main(int argc, char **argv)
{
    // The command line is not read: Qt is given the program's name only.
    (void)argc;
    int programNameOnly = 1;
    qm::QuillmereApplication app(programNameOnly, argv);
    qm::QuillmereApplication::setWindowIcon(qm::ApplicationIcon());

    qm::QtDialogs dialogs;
    app.setErrorBox(&dialogs);
    // Taken as bytes: a folder name that is not valid text must not turn into another folder. When
    // it cannot be found it stays empty, and the syntax check says so instead of running.
    qm::TMainForm MainForm(dialogs, qm::runningProgramFolder().value_or(std::string()));
    dialogs.setOwner(&MainForm);
    qm::TAboutForm AboutForm(&MainForm); // hidden until Help > About
    MainForm.SetAboutForm(&AboutForm);

    MainForm.show();
    return qm::QuillmereApplication::exec();
}
