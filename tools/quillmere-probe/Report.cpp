// Probe subcommand runReport: shows what a poll tick on an empty error list makes of a report file.
#include "Subcommands.h"

#include "Escapes.h"
#include "check/ExchangeFiles.h"
#include "check/ReportInterpreter.h"
#include "platform/StringList.h"

#include <iostream>

namespace qm::probe {

int runReport(const Args &args)
{
    if (args.size() != 1) {
        std::cerr << "usage: quillmere-probe report FILE\n";
        return 2;
    }
    const auto read = readStableFile(args[0]);
    if (!read) {
        std::cerr << "quillmere-probe: cannot read report " << args[0] << '\n';
        return 1;
    }
    std::vector<std::string> lines = splitTextLines(read->bytes);
    // A poll tick does not take a report without lines: it waits for one.
    if (lines.empty()) {
        std::cerr << "quillmere-probe: " << args[0] << " holds no line, so no report would be taken\n";
        return 1;
    }

    const InterpretedReport report = interpretReport(std::move(lines));
    for (const std::string &item : report.items) std::cout << "item: " << escapeBytes(item) << '\n';
    std::cout << "errorlines: ";
    for (std::size_t i = 0; i < report.errorLineNumbers.size(); ++i)
        std::cout << (i > 0 ? "," : "") << report.errorLineNumbers[i];
    std::cout << "\nflag " << (report.errorFlag ? 1 : 0) << '\n';
    return 0;
}

} // namespace qm::probe
