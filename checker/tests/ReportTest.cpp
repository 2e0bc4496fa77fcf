// The report's lines, the command line and a whole run with its exit status.
#include "CheckerTestSupport.h"

#include "jasscheck/CommandLine.h"
#include "jasscheck/Report.h"
#include "jasscheck/Runner.h"

#include <gtest/gtest.h>

namespace jass::testing {
namespace {

// Tests the report text the checker prints and the run that produces it. appendFileReport writes
// one status line, or one line per error plus a failure line, and appendSummary writes the total.
// quoteSource escapes and shortens script text quoted in messages. parseCommandLine turns the
// arguments into an ordered list of inputs, each carrying its options, and runCommandLine runs
// that list, writing output through a callback and returning the exit status. The Runner test
// writes real files into a temporary folder to show that files share one scope in command-line
// order, and how unreadable libraries and files are reported.
TEST(Report, StatusAndSummaryLines)
{
    std::string out;
    // A report holds a path, a line count and errors as {line, column, message}. With no errors it
    // gives a Parse successful line with the count right-aligned. With errors it gives
    // path:line:column: message for each one, then a failure line using error or errors.
    appendFileReport(out, {"common.j", 4221, {}});
    appendFileReport(out, {"input.j", 28, {{3, 17, "Undeclared variable cuont"}}});
    appendFileReport(out, {"other.j", 5, {{1, 1, "a"}, {2, 1, "b"}}});
    // appendSummary takes total lines and total errors. Any errors give Parse failed, singular for
    // one. Zero errors give the line count in eight columns after a space, and a nine-digit count
    // such as 123456789 widens the line rather than being cut.
    appendSummary(out, 4254, 3);
    appendSummary(out, 4254, 1);
    appendSummary(out, 123456789, 0);
    EXPECT_EQ(out, "Parse successful:     4221 lines: common.j\n"
                   "input.j:3:17: Undeclared variable cuont\n"
                   "input.j failed with 1 error\n"
                   "other.j:1:1: a\n"
                   "other.j:2:1: b\n"
                   "other.j failed with 2 errors\n"
                   "Parse failed: 3 errors total\n"
                   "Parse failed: 1 error total\n"
                   "Parse successful: 123456789 lines: <total>\n");
}

// Joins text times times; a count of zero or less gives an empty string.
std::string repeated(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(Report, ScriptTextIsEscapedAndCut)
{
    struct Row {
        std::string text;
        std::string quoted;
    };
    // Control bytes become \x with two uppercase hex digits, and text is cut at 40 source bytes
    // with ... added. An escaped byte counts as one byte, so 39 x plus two newlines keeps one \x0A
    // before the cut. A UTF-8 character is kept or dropped whole: 38 x plus a three-byte character
    // is 41 bytes, so the cut falls before that character.
    const Row rows[] = {
        {"\"plain\"", "\"plain\""},
        {"\"tab\there\"", "\"tab\\x09here\""},
        {"\"line\r\nnext\"", "\"line\\x0D\\x0Anext\""},
        {"'\x01\x1F\x7F\x81'", "'\\x01\\x1F\\x7F\\x81'"},
        {"\"\x8D\x8F\x90\x9D but \xE9\x80\xFF stay\"", "\"\\x8D\\x8F\\x90\\x9D but \xE9\x80\xFF stay\""},
        {std::string(40, 'x'), std::string(40, 'x')},
        {std::string(41, 'x'), std::string(40, 'x') + "..."},
        {std::string(39, 'x') + "\n\n", std::string(39, 'x') + "\\x0A..."},
        // UTF-8 characters stay whole though "с", "я", "А" and "Э" end in 0x81, 0x8F, 0x90 and 0x9D.
        {"\"сяАЭ 你\"", "\"сяАЭ 你\""},
        {"\"\xD1\" \xE4\xBD\"", "\"\xD1\" \xE4\xBD\""}, // cut-off characters are bytes as before
        {"\"" + repeated("я", 20) + "\"", "\"" + repeated("я", 19) + "..."},
        {std::string(38, 'x') + "你", std::string(38, 'x') + "..."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(quoteSource(row.text), row.quoted) << row.text;
}

TEST(Report, EveryErrorStaysOneLine)
{
    std::string out;
    // Newlines and control bytes in both the path and the message are escaped, so each error and
    // the failure line take exactly one output line.
    appendFileReport(out, {"in\nput.j", 1, {{2, 3, "Unexpected \"a\nb\x01\""}}});
    EXPECT_EQ(out, "in\\x0Aput.j:2:3: Unexpected \"a\\x0Ab\\x01\"\n"
                   "in\\x0Aput.j failed with 1 error\n");
}

TEST(CommandLine, FilesFlagsAndTheLibraryTable)
{
    // Inputs keep command-line order, and each file takes the flags given before it. a.j gets +rb.
    // Then -rb and +shadow leave - (standard input) with only shadow on. --library-table works
    // with a space or with =, and also after the files.
    const std::vector<std::string_view> arguments = {"--library-table", "jass-api.tsv", "+rb", "a.j",
                                                     "-rb", "+shadow", "-", "--library-table=x.tsv"};
    const CommandLine line = parseCommandLine(arguments);
    ASSERT_EQ(line.error, "");
    ASSERT_EQ(line.inputs.size(), 4u);
    using Kind = CommandLine::Input::Kind;
    EXPECT_EQ(line.inputs[0].kind, Kind::LibraryTable);
    EXPECT_EQ(line.inputs[0].path, "jass-api.tsv");
    EXPECT_EQ(line.inputs[1].kind, Kind::File);
    EXPECT_EQ(line.inputs[1].options, (CheckOptions{true, false, false}));
    EXPECT_EQ(line.inputs[2].kind, Kind::StandardInput);
    EXPECT_EQ(line.inputs[2].options, (CheckOptions{false, true, false}));
    EXPECT_EQ(line.inputs[3].path, "x.tsv");
}

TEST(CommandLine, UsageErrors)
{
    struct Row {
        std::vector<std::string_view> arguments;
        std::string_view error;
    };
    // Each expected text only has to begin the error, which rfind at position 0 checks. Flags on
    // their own do not count as a file to check.
    const Row rows[] = {
        {{}, "no file to check"},
        {{"+rb"}, "no file to check"},
        {{"+nosuchflag", "a.j"}, "unknown flag +nosuchflag"},
        {{"--verbose", "a.j"}, "unknown option --verbose"},
        {{"--library-table"}, "--library-table needs the path of the table"},
    };
    for (const Row& row : rows) {
        const CommandLine line = parseCommandLine(row.arguments);
        EXPECT_EQ(line.error.rfind(row.error, 0), 0u) << line.error;
    }
    // --help on its own sets showHelp.
    EXPECT_TRUE(parseCommandLine(std::vector<std::string_view>{"--help"}).showHelp);
}

TEST(Runner, RunsFilesInOrderAgainstOneScopeAndSetsTheExitStatus)
{
    TempFolder folder;
    const std::string table = (sourceDir() / "data" / "jass-api.tsv").string();
    const std::string first = (folder.path() / "first.j").string();
    const std::string second = (folder.path() / "second.j").string();
    writeFile(first, "globals\n    integer shared = 1\nendglobals\n");
    writeFile(second, "function T takes nothing returns nothing\n    set shared = 2\nendfunction\n");

    // run clears out, parses the arguments, appends everything runCommandLine writes to out, and
    // returns the exit status.
    auto run = [](std::vector<std::string_view> arguments, std::string& out) {
        out.clear();
        return runCommandLine(parseCommandLine(arguments), [&out](std::string_view text) { out += text; });
    };
    std::string out;
    // first declares shared and second sets it, so in this order both pass and the status is 0.
    EXPECT_EQ(run({"--library-table", table, first, second}, out), 0);
    EXPECT_NE(out.find("Parse successful:        3 lines: " + second + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Parse successful:     4851 lines: <total>\n"), std::string::npos) << out;

    // In reverse order second is checked before shared exists. Column 9 is where shared starts,
    // after four spaces and set plus a space, and the status is 1.
    EXPECT_EQ(run({"--library-table", table, second, first}, out), 1);
    EXPECT_NE(out.find(second + ":2:9: Undeclared variable shared\n" + second + " failed with 1 error\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Parse failed: 1 error total\n"), std::string::npos) << out;

    const std::string missing = (folder.path() / "missing.j").string();
    // A missing file is reported as an error at 1:1 of that file, carrying the system's message,
    // and it counts in the summary.
    EXPECT_EQ(run({missing}, out), 1);
    EXPECT_EQ(out, missing + ":1:1: Cannot read " + missing + ": No such file or directory\n" + missing +
                       " failed with 1 error\nParse failed: 1 error total\n");

    // A library that cannot be read gives one header line per library file and one error line in the
    // script's report.
    EXPECT_EQ(run({"--library-table", missing, first}, out), 1);
    EXPECT_EQ(out, "common.j (from jass-api.tsv) not read: No such file or directory\n"
                   "Blizzard.j (from jass-api.tsv) not read: No such file or directory\n" +
                       first + ":1:1: Cannot read the game's library (" + missing +
                       ": No such file or directory), so " + first + " was not checked\n" + first +
                       " failed with 1 error\nParse failed: 1 error total\n");

    const std::string folderPath = folder.path().string();
    // Here the folder and second come before first and are reported as its library. The folder
    // cannot be read, second is skipped because the library before it failed, and first is not
    // checked.
    EXPECT_EQ(run({folderPath, second, first}, out), 1);
    EXPECT_EQ(out, folderPath + " not read: Is a directory\n" + second +
                       " not read: the library before it cannot be read\n" + first +
                       ":1:1: Cannot read the game's library (" + folderPath + ": Is a directory), so " + first +
                       " was not checked\n" + first + " failed with 1 error\nParse failed: 1 error total\n");

    // A table that is the only input has no script to report into.
    EXPECT_EQ(run({"--library-table", missing}, out), 1);
    // When the table is the only input, its read error appears under the table's own path at the
    // very start of the output.
    EXPECT_EQ(out.find(missing + ":1:1: Cannot read " + missing), 0u) << out;
}

} // namespace
} // namespace jass::testing
