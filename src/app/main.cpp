// Program start: the application titled "Quillmere", the main window, the hidden About box, a file named on the command line, the message loop.
#include "AboutForm.h"
#include "AppResources.h"
#include "MainForm.h"
#include "QtDialogs.h"
#include "QuillmereApplication.h"

#include "platform/ProgramFolder.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The file named on the command line, as a full path; extra arguments are ignored with a word on stderr.
std::optional<std::string> fileToOpen(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    for (int i = 2; i < argc; ++i)
        std::fprintf(stderr, "quillmere: opens one file; ignoring %s\n", argv[i]);
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(argv[1], error);
    return error ? std::string(argv[1]) : full.string();
}

} // namespace

int main(int argc, char **argv)
{
    // Qt is given the program's name only: every argument is the user's, none an option for Qt.
    const std::optional<std::string> file = fileToOpen(argc, argv);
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
    if (file)
        MainForm.OpenFile(*file); // as File > Open does; a file that cannot be read leaves "Untitled"
    return qm::QuillmereApplication::exec();
}
