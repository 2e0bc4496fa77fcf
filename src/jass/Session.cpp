// Running the file checker over the files of a run.
#include "jass/Session.h"

#include "jass/FileChecker.h"
#include "jass/LibraryTable.h"

#include <limits>

namespace jass {

// The file's index is the number of files before the push, so origins recorded while checking
// point at this entry. The text moves into the scope for the rest of the run, because names point
// into it. The report carries the line count from run() and the diagnostics in sorted order.
FileReport Session::check(std::string name, std::string text, const CheckOptions& options, PatchNeeds* needs)
{
    // Token offsets are 32-bit; a script of 4 GB is no script.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        return unreadable(std::move(name), "the file is larger than 4 GB");
    const auto fileIndex = static_cast<std::uint32_t>(scope_.files.size());
    scope_.files.push_back({name, false});
    const std::string_view kept = scope_.keep(std::move(text));
    Diagnostics diagnostics;
    FileChecker checker(scope_, fileIndex, kept, options, diagnostics);
    checker.collectPatchNeeds(needs);
    FileReport report;
    report.name = std::move(name);
    report.lines = checker.run();
    report.errors = diagnostics.takeSorted();
    return report;
}

std::vector<FileReport> Session::loadLibraryTable(std::string text)
{
    // The table text is kept in the scope like a script's, because its declarations' names point
    // into it.
    return declareLibraryTable(scope_, scope_.keep(std::move(text)));
}

FileReport Session::unreadable(std::string name, std::string reason)
{
    FileReport report;
    report.errors.push_back({1, 1, "Cannot read " + name + ": " + reason});
    report.name = std::move(name);
    return report;
}

} // namespace jass
