// Turns the checker's report lines into the error list's items, the reported line numbers and the error flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Lines that begin with this are error lines: "Line " + number text + ":" + message.
constexpr std::string_view kErrorLinePrefix = "Line ";
constexpr std::string_view kSummaryText = "Syntax Check completed";
constexpr std::string_view kCheckFailedText = "Error with syntax check";

// A report is read up to this many bytes, and the list shows at most this many of its lines: a
// runaway checker cannot freeze the window or fill the memory.
constexpr std::size_t kReportReadLimit = 16u << 20;
constexpr std::size_t kListedLineLimit = 100'000;

// Everything one taken report gives.
struct InterpretedReport {
    std::vector<std::string> reportLines;     // the report without its two header lines, rewritten
    std::vector<std::int32_t> errorLineNumbers; // one per error line, in report order, duplicates kept
    std::vector<std::string> items;           // the error list: every non-blank report line, then the summary
    bool errorFlag = false;                   // some line began with "input.j:"
};

// Interprets the lines of a report file (as split by the string-list rules). The first two lines are
// headers; a report of fewer lines simply has nothing after them. The list holds at most
// kListedLineLimit report lines, then one line saying how many more there were; cutShort (the
// report was read only up to kReportReadLimit) adds a line saying so. The summary counts every
// non-blank line read, listed or not, and the line numbers cover them all.
InterpretedReport interpretReport(std::vector<std::string> lines, bool cutShort = false);

// The list line that stands for the report lines beyond the listed ones.
std::string unlistedLinesText(std::size_t unlisted);
constexpr std::string_view kReportCutShortText = "The report is larger than 16 MB: only its first 16 MB were read";

// The number text of an error line: between the leading "Line " and the first ":", empty without ":".
std::string_view errorLineNumberText(std::string_view errorLine);

// The line number an error line reports: its number text through the shared conversion, 1 when it is no number.
std::int32_t errorLineNumber(std::string_view errorLine);

bool isErrorLine(std::string_view line);

// Empty, or only characters with codes 0 to 32.
bool isBlankLine(std::string_view line);

// The error list's selection after its items were replaced: the same position while it still exists.
int selectionAfterReplace(int rememberedIndex, std::size_t newItemCount);

} // namespace qm
