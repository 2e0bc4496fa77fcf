// Reading the jasscheck command line.
#include "jasscheck/CommandLine.h"

namespace jass {

std::string_view usageText()
{
    return "usage: jasscheck [--library-table TABLE] [+FLAG | -FLAG | FILE | -]...\n"
           "Checks JASS files in order against one shared scope and reports every error as\n"
           "FILE:LINE:COLUMN: message, a status line per file and a summary line.\n"
           "  FILE                    a JASS file (common.j and Blizzard.j first, then the script)\n"
           "  -                       read a file from standard input\n"
           "  --library-table TABLE   declare the game's library from a jass-api.tsv table instead of\n"
           "                          common.j and Blizzard.j (reports as those two files)\n"
           "  +rb / -rb               check only the last return of a function (the old return bug)\n"
           "  +shadow / -shadow       report locals and parameters that share a global's name\n"
           "  +filter / -filter       Condition and Filter need a function that returns boolean\n"
           "A flag applies to the files after it; \"//# +rb\" on the line before a function applies to it.\n"
           "Exit status: 0 without errors, 1 with errors, 2 for a usage error.\n";
}

CommandLine parseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine line;
    CheckOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.showHelp = true;
        } else if (argument == "--library-table" || argument.starts_with("--library-table=")) {
            std::string_view path;
            if (argument.size() > 16) {
                path = argument.substr(16);
            } else if (i + 1 < arguments.size()) {
                path = arguments[++i];
            }
            if (path.empty()) {
                line.error = "--library-table needs the path of the table";
                return line;
            }
            line.inputs.push_back({CommandLine::Input::Kind::LibraryTable, std::string(path), options});
        } else if (argument == "-") {
            line.inputs.push_back({CommandLine::Input::Kind::StandardInput, "-", options});
        } else if (argument.starts_with("--")) {
            line.error = "unknown option " + std::string(argument);
            return line;
        } else if (argument.starts_with("+") || argument.starts_with("-")) {
            if (!applyFlag(argument, options)) {
                line.error = "unknown flag " + std::string(argument) + " (known: +rb, +shadow, +filter and their - forms)";
                return line;
            }
        } else {
            line.inputs.push_back({CommandLine::Input::Kind::File, std::string(argument), options});
        }
    }
    if (line.inputs.empty() && !line.showHelp)
        line.error = "no file to check";
    return line;
}

} // namespace jass
