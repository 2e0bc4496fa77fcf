// jasscheck: the default JASS checker that Make.bat runs on input.j.
#include "jasscheck/CommandLine.h"
#include "jasscheck/Runner.h"

#include <cstdio>
#include <string_view>
#include <vector>

// A usage error is checked before --help, so "--help --bogus" still exits with 2 after printing
// the error and the usage text to standard error.
int main(int argc, char** argv)
{
    // Skips the program name; the views point into argv's strings, which live until main returns.
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const jass::CommandLine commandLine = jass::parseCommandLine(arguments);
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "jasscheck: %s\n%s", commandLine.error.c_str(), jass::usageText().data());
        return 2;
    }
    if (commandLine.showHelp) {
        std::fputs(jass::usageText().data(), stdout);
        return 0;
    }
    const auto write = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); };
    const int status = commandLine.needsPatch ? jass::runNeedsPatch(commandLine, write)
                                              : jass::runCommandLine(commandLine, write);
    // The report is written with fwrite, so a write failure may only show here; returning 2 keeps
    // a cut-off report from passing as a clean run.
    if (std::fflush(stdout) != 0) {
        std::perror("jasscheck: cannot write the report");
        return 2;
    }
    return status;
}
