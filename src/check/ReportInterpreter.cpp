// Report interpretation: header lines dropped, checker lines rewritten, error lines numbered, list items built.
#include "ReportInterpreter.h"

#include "platform/IntParse.h"

#include <algorithm>

namespace qm {

namespace {

constexpr std::size_t kHeaderLineCount = 2;
constexpr std::string_view kCheckerErrorPrefix = "input.j:";
// Status lines of the checker that carry nothing for the list.
constexpr std::string_view kStatusPrefixes[] = {"input.j f", "Parse f", "Parse s"};

// Rewrites one report line into the error-line form or blanks a status line; true for a checker error line.
bool rewriteReportLine(std::string &line)
{
    if (line.starts_with(kCheckerErrorPrefix)) {
        line = std::string(kErrorLinePrefix) + line.substr(kCheckerErrorPrefix.size());
        return true;
    }
    // Status lines are blanked, not removed, so they stay in reportLines but count as blank and
    // never reach the list.
    for (std::string_view status : kStatusPrefixes) {
        if (line.starts_with(status)) {
            line.clear();
            break;
        }
    }
    return false;
}

std::string summaryLine(bool errorFlag, std::size_t listedCount)
{
    if (!errorFlag) return std::string(kSummaryText);
    // The count is every non-blank line: three non-blank lines, one of them an error, gives
    // "Syntax Check completed - 3 errors".
    return std::string(kSummaryText) + " - " + std::to_string(listedCount) + " errors";
}

} // namespace

bool isErrorLine(std::string_view line) { return line.starts_with(kErrorLinePrefix); }

bool isBlankLine(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

std::string_view errorLineNumberText(std::string_view errorLine)
{
    if (!isErrorLine(errorLine)) return {};
    const std::size_t colon = errorLine.find(':', kErrorLinePrefix.size());
    if (colon == std::string_view::npos) return {};
    return errorLine.substr(kErrorLinePrefix.size(), colon - kErrorLinePrefix.size());
}

std::int32_t errorLineNumber(std::string_view errorLine) { return StrToIntDef(errorLineNumberText(errorLine), 1); }

std::string unlistedLinesText(std::size_t unlisted)
{
    return "... " + std::to_string(unlisted) + " more lines not listed";
}

InterpretedReport interpretReport(std::vector<std::string> lines, bool cutShort)
{
    InterpretedReport report;
    // min keeps a report of one line or none from erasing past its end.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), kHeaderLineCount)));

    // Every line is rewritten before the scan, so checker lines are found in their "Line " form; a
    // line that already began with "Line " also counts as an error line but does not set
    // errorFlag.
    for (std::string &line : lines)
        if (rewriteReportLine(line)) report.errorFlag = true;

    std::size_t nonBlank = 0;
    for (const std::string &line : lines) {
        // Numbers are collected for every error line, including those past the listing limit; an
        // error line is never blank, because it begins with "Line ".
        if (isErrorLine(line)) report.errorLineNumbers.push_back(errorLineNumber(line));
        if (isBlankLine(line)) continue;
        if (++nonBlank <= kListedLineLimit) report.items.push_back(line);
    }
    // With 100,005 non-blank lines, 100,000 are listed and then "... 5 more lines not listed".
    if (nonBlank > kListedLineLimit) report.items.push_back(unlistedLinesText(nonBlank - kListedLineLimit));
    if (cutShort) report.items.emplace_back(kReportCutShortText);
    report.items.push_back(summaryLine(report.errorFlag, nonBlank));
    report.reportLines = std::move(lines);
    return report;
}

int selectionAfterReplace(int rememberedIndex, std::size_t newItemCount)
{
    // -1 (no selection) stays -1, and index 4 with three new items becomes -1.
    if (rememberedIndex < 0 || static_cast<std::size_t>(rememberedIndex) >= newItemCount) return -1;
    return rememberedIndex;
}

} // namespace qm
