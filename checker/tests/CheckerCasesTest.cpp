// The shared checker cases: jasscheck's report for each, and its lines against the reference checker's.
#include "CheckerTestSupport.h"

#include "jasscheck/Report.h"
#include "jass/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace jass::testing {
namespace {

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    // The directory order is unspecified, so the stems are sorted to keep test names and order
    // stable.
    for (const auto& entry : std::filesystem::directory_iterator(casesDir())) {
        if (entry.path().extension() == ".j")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The report jasscheck writes when Make.bat runs it on the script with the built-in library.
std::string reportFor(const std::string& script)
{
    // Builds the report as runCommandLine would for a library table and input.j: the table's
    // reports, then the script's, then the summary over all of them.
    Session session;
    std::string out;
    std::uint64_t lines = 0;
    std::uint64_t errors = 0;
    std::vector<FileReport> reports = session.loadLibraryTable(libraryTable());
    reports.push_back(session.check("input.j", script, {}));
    for (const FileReport& report : reports) {
        appendFileReport(out, report);
        lines += report.lines;
        errors += report.errors.size();
    }
    appendSummary(out, lines, errors);
    return out;
}

// The distinct line numbers of "input.j:LINE..." lines.
std::set<int> errorLines(const std::string& report)
{
    // Starting with "input.j:" is tested as rfind at position 0. atoi reads from offset 8, the
    // prefix's length, up to the next ':', so "input.j:12:5: msg" gives 12. The set counts several
    // errors on one line once.
    std::set<int> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("input.j:", 0) == 0)
            lines.insert(std::atoi(line.c_str() + 8));
    }
    return lines;
}

// The lines the reference flags: from its captured report when there is one, else from the case's
// NAME.reference-lines.txt (line numbers, one a line, # for comments) for cases whose reference
// behaviour is known only as described.
std::set<int> referenceLines(const std::string& name)
{
    const std::filesystem::path captured = casesDir() / (name + ".reference.txt");
    // A captured report wins over the lines file.
    if (std::filesystem::exists(captured))
        return errorLines(readFile(captured));
    std::set<int> lines;
    std::istringstream in(readFile(casesDir() / (name + ".reference-lines.txt")));
    for (std::string row; std::getline(in, row);) {
        // A row that is not a number makes std::stoi throw, which fails the test.
        if (!row.empty() && row[0] != '#')
            lines.insert(std::stoi(row));
    }
    return lines;
}

// One row of line-corrections.tsv: a line the reference flags that this checker does not, a line
// only this checker flags, or both.
struct Correction {
    int referenceLine; // 0 for none
    int ourLine;       // 0 for none
};

std::multimap<std::string, Correction> corrections()
{
    std::multimap<std::string, Correction> table;
    std::istringstream in(readFile(casesDir() / "line-corrections.tsv"));
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row[0] == '#')
            continue;
        std::istringstream fields(row);
        std::string name, reference, ours;
        std::getline(fields, name, '\t');
        std::getline(fields, reference, '\t');
        std::getline(fields, ours, '\t');
        table.insert({name, {reference == "-" ? 0 : std::stoi(reference), ours == "-" ? 0 : std::stoi(ours)}});
    }
    return table;
}

class CheckerCase : public ::testing::TestWithParam<std::string> {};

TEST_P(CheckerCase, ReportMatchesTheExpectedReport)
{
    const std::filesystem::path script = casesDir() / (GetParam() + ".j");
    const std::filesystem::path expectedPath = casesDir() / (GetParam() + ".expected.txt");
    const std::string report = reportFor(readFile(script));
    // With JASSCHECK_UPDATE_EXPECTED set, the expected file is rewritten from the current output
    // and the test is skipped, so it cannot fail in that mode.
    if (std::getenv("JASSCHECK_UPDATE_EXPECTED")) {
        writeFile(expectedPath, report);
        GTEST_SKIP() << "rewrote " << expectedPath;
    }
    ASSERT_TRUE(std::filesystem::exists(expectedPath)) << expectedPath;
    // The whole report must match byte for byte, including counts and status lines.
    EXPECT_EQ(report, readFile(expectedPath));
}

TEST_P(CheckerCase, FlagsTheReferenceLinesWithinTheListedCorrections)
{
    const std::string report = reportFor(readFile(casesDir() / (GetParam() + ".j")));
    ASSERT_TRUE(std::filesystem::exists(casesDir() / (GetParam() + ".reference.txt")) ||
                std::filesystem::exists(casesDir() / (GetParam() + ".reference-lines.txt")))
        << "every case needs the reference's lines";
    std::set<int> expected = referenceLines(GetParam());
    const auto table = corrections();
    const auto [first, last] = table.equal_range(GetParam());
    // Every removal must name a line the reference really flags, so a stale correction fails.
    // Removals run before additions, so a line that one row drops and another adds stays in.
    for (auto it = first; it != last; ++it) {
        if (it->second.referenceLine) {
            EXPECT_EQ(expected.count(it->second.referenceLine), 1u) << "stale correction of reference line "
                                                                   << it->second.referenceLine;
            expected.erase(it->second.referenceLine);
        }
    }
    for (auto it = first; it != last; ++it) {
        if (it->second.ourLine)
            expected.insert(it->second.ourLine);
    }
    // Only line numbers are compared; columns and messages may differ from the reference.
    EXPECT_EQ(errorLines(report), expected);
}

TEST_P(CheckerCase, EveryReportLineHasTheFormTheEditorReads)
{
    const std::string report = reportFor(readFile(casesDir() / (GetParam() + ".j")));
    std::istringstream in(report);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // At least the two library status lines, the script's status line and the summary.
    ASSERT_GE(lines.size(), 4u);
    // The library table's two parts must load without errors.
    EXPECT_EQ(lines[0].rfind("Parse successful: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Parse successful: ", 0), 0u);
    const bool clean = errorLines(report).empty();
    EXPECT_EQ(lines.back().rfind(clean ? "Parse successful: " : "Parse failed: ", 0), 0u);
    EXPECT_EQ(lines[lines.size() - 2].rfind(clean ? "Parse successful: " : "input.j failed with ", 0), 0u);
    // Everything between the two library lines and the last two is an error line of the script.
    for (std::size_t i = 2; i + 2 < lines.size(); ++i) {
        const std::string& line = lines[i];
        // input.j:LINE:COLUMN: message
        const std::size_t lineEnd = line.find(':', 8);
        const std::size_t columnEnd = line.find(':', lineEnd + 1);
        ASSERT_EQ(line.rfind("input.j:", 0), 0u) << line;
        ASSERT_NE(columnEnd, std::string::npos) << line;
        EXPECT_GT(std::atoi(line.c_str() + 8), 0) << line;
        // Both the line and the column must be positive numbers.
        EXPECT_GT(std::atoi(line.c_str() + lineEnd + 1), 0) << line;
        EXPECT_EQ(line.compare(columnEnd, 2, ": "), 0) << line;
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so '-' becomes '_'
// and "Case" is put in front.
INSTANTIATE_TEST_SUITE_P(Cases, CheckerCase, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = "Case" + info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace jass::testing
