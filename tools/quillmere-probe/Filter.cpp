// Probe subcommand filter: prints the function browser's entries for a search text (typed queries too), one per line.
#include "Escapes.h"
#include "Subcommands.h"

#include "aids/FunctionBrowser.h"
#include "aids/TypedQuery.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

namespace qm::probe {

namespace {

// Status 2 marks a usage error, while a failed Func.dat read returns 1.
int usage()
{
    std::cerr << "usage: quillmere-probe filter [--func-dat PATH] [--] TEXT\n"
                 "  TEXT may hold \\n \\r \\t \\\\ \\xHH escapes; entries print escaped the same way.\n"
                 "  Without --func-dat the Func.dat beside the probe is read.\n";
    return 2;
}

// The folder of the running program, ending in a delimiter, where the build puts Func.dat.
std::string programFolder()
{
    std::error_code error;
    // The folder is found through /proc/self/exe; when that link cannot be read, the current
    // folder "./" is used.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "./";
    // Appending an empty component makes the path end in a separator, as in "/opt/probe/bin/".
    return (self.parent_path() / "").string();
}

} // namespace

int runFilter(const Args &args)
{
    std::optional<std::string> funcDat;
    std::optional<std::string> searchArg;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--" ends option parsing, so a search text such as "--func-dat" can follow it.
        if (!optionsEnded && args[i] == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && args[i] == "--func-dat") {
            // A "--func-dat" given as the last argument has no path after it.
            if (++i == args.size()) return usage();
            funcDat = args[i];
        } else if (!searchArg) {
            searchArg = args[i];
        } else {
            // A second non-option argument is a usage error.
            return usage();
        }
    }
    if (!searchArg) return usage();
    // The text is unescaped before Func.dat is loaded, so a malformed escape fails without reading
    // the file.
    const std::optional<std::string> searchText = unescapeText(*searchArg);
    if (!searchText) {
        std::cerr << "quillmere-probe: malformed escape in '" << *searchArg << "'\n";
        return 2;
    }

    TStringList functionList;
    try {
        // An explicit --func-dat path wins; otherwise the Func.dat beside the probe is used.
        loadFunctionList(functionList, funcDat.value_or(funcDatPath(programFolder())));
    } catch (const EFileError &e) {
        std::cerr << "quillmere-probe: " << e.what() << '\n';
        return 1;
    }
    // Each entry is printed with the same escapes the search text accepts, one per line.
    for (const std::string &entry : filterFunctionBrowser(functionList, *searchText, builtinApiIndex())) std::cout << escapeBytes(entry) << '\n';
    return 0;
}

} // namespace qm::probe
