// Reading the jasscheck command line.
#include "jasscheck/CommandLine.h"

#include "jass/GamePatch.h"

namespace jass {
namespace {

// The value of "--option VALUE" or "--option=VALUE"; empty when it is missing.
std::string_view optionValue(std::span<const std::string_view> arguments, std::size_t& i, std::string_view option)
{
    // Expects isOption to have matched, so the argument is the bare option or the option followed
    // by '='. For "--patch=1.27" with option "--patch" (7 characters), substr(8) gives "1.27", and
    // "--patch=" gives an empty value. For a bare option it takes the next argument whatever it
    // holds and advances i, so the caller's loop skips it. "--patch --help" therefore yields the
    // value "--help", which then fails as a patch number.
    const std::string_view argument = arguments[i];
    if (argument.size() > option.size())
        return argument.substr(option.size() + 1);
    if (i + 1 < arguments.size())
        return arguments[++i];
    return {};
}

// The '=' test keeps a longer option from matching a shorter one: "--patches" is not "--patch",
// but "--patch=1.27" is.
bool isOption(std::string_view argument, std::string_view option)
{
    return argument == option || (argument.starts_with(option) && argument.size() > option.size() &&
                                  argument[option.size()] == '=');
}

} // namespace

// The view refers to a string literal, so data() is null-terminated, which main relies on when it
// passes data() to fputs and fprintf.
std::string_view usageText()
{
    return "usage: jasscheck [--library-table TABLE] [--patch PATCH | +FLAG | -FLAG | FILE | -]...\n"
           "       jasscheck --needs-patch [--library-table TABLE] FILE...\n"
           "Checks JASS files in order against one shared scope and reports every error as\n"
           "FILE:LINE:COLUMN: message, a status line per file and a summary line.\n"
           "  FILE                    a JASS file (common.j and Blizzard.j first, then the script)\n"
           "  -                       read a file from standard input\n"
           "  --library-table TABLE   declare the game's library from a jass-api.tsv table instead of\n"
           "                          common.j and Blizzard.j (reports as those two files)\n"
           "  +rb / -rb               check only the last return of a function (the old return bug)\n"
           "  +shadow / -shadow       report locals and parameters that share a global's name\n"
           "  +filter / -filter       Condition and Filter need a function that returns boolean\n"
           "  --patch PATCH           report uses of library names that came after game patch PATCH\n"
           "                          (1.27, 1.24a, 1.29.2; 1.29 covers every 1.29.x)\n"
           "  --needs-patch           print the oldest game patch that has every library name each FILE\n"
           "                          uses, and the newest names it uses (the built-in library unless a\n"
           "                          --library-table is given)\n"
           "A flag applies to the files after it; \"//# +rb\" on the line before a function applies to it,\n"
           "\"//# patch 1.27\" before the first function to the whole script.\n"
           "Exit status: 0 without errors, 1 with errors, 2 for a usage error.\n";
}

CommandLine parseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine line;
    // Flags and --patch change this running copy, and each input stores a copy when it is pushed,
    // so a setting reaches only the inputs after it.
    CheckOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Help does not end the loop, so a later bad argument still makes a usage error.
            line.showHelp = true;
        } else if (argument == "--needs-patch") {
            line.needsPatch = true;
        } else if (isOption(argument, "--patch")) {
            const std::string_view patch = optionValue(arguments, i, "--patch");
            if (patch.empty()) {
                line.error = "--patch needs a game patch number such as 1.27";
                return line;
            }
            // The patch is only validated here; the text as given is what is stored.
            if (!GamePatch::parse(patch)) {
                line.error = "--patch: \"" + std::string(patch) + "\" is no game patch number (such as 1.27, 1.24a or 1.29.2)";
                return line;
            }
            options.targetPatch = std::string(patch);
        } else if (isOption(argument, "--library-table")) {
            const std::string_view path = optionValue(arguments, i, "--library-table");
            if (path.empty()) {
                line.error = "--library-table needs the path of the table";
                return line;
            }
            line.inputs.push_back({CommandLine::Input::Kind::LibraryTable, std::string(path), options});
        } else if (argument == "-") {
            // "-" is matched before the flag branch, which would otherwise take it as a flag with
            // an empty name.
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
    // A command line with only a library table has an input, so it passes this test.
    if (line.inputs.empty() && !line.showHelp)
        line.error = "no file to check";
    // Each usage error returns at once, so the inputs gathered up to that point are left in the
    // result.
    return line;
}

} // namespace jass
