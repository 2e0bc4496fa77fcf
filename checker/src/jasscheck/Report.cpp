// Formatting the report lines.
#include "jasscheck/Report.h"

#include <cinttypes>
#include <cstdio>

namespace jass {
namespace {

std::string successLine(std::uint64_t lines, const std::string& name)
{
    // Thirty-two bytes hold any 64-bit count. The width 8 is a minimum, so 42 prints as six spaces
    // and "42", while a longer count is printed whole.
    char count[32];
    std::snprintf(count, sizeof count, "%8" PRIu64, lines);
    return "Parse successful: " + std::string(count) + " lines: " + name + "\n";
}

std::string errorCount(std::uint64_t errors)
{
    // Only exactly one gets the singular: 1 gives "1 error", 0 gives "0 errors".
    return std::to_string(errors) + (errors == 1 ? " error" : " errors");
}

} // namespace

void appendFileReport(std::string& out, const FileReport& report)
{
    // Each report is one line whatever a message or file name holds.
    std::string name;
    // The name is escaped once and reused for every error line and the status line.
    appendEscaped(name, report.name);
    for (const Diagnostic& error : report.errors) {
        out += name;
        out += ':';
        out += std::to_string(error.line);
        out += ':';
        out += std::to_string(error.column);
        out += ": ";
        appendEscaped(out, error.message);
        out += '\n';
    }
    // The line count is printed only for a file without errors.
    if (report.errors.empty())
        out += successLine(report.lines, name);
    else
        out += name + " failed with " + errorCount(report.errors.size()) + "\n";
}

void appendSummary(std::string& out, std::uint64_t totalLines, std::uint64_t totalErrors)
{
    if (totalErrors == 0)
        out += successLine(totalLines, "<total>");
    else
        out += "Parse failed: " + errorCount(totalErrors) + " total\n";
}

} // namespace jass
