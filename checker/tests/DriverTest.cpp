// Make.bat, the check driver: run as the editor runs it, in a program folder of its own.
#include "CheckerTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace jass::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFaultyScript = "function Test takes nothing returns nothing\n"
                                           "    local integer count = 0\n"
                                           "    set count = cuont + 1\n"
                                           "endfunction\n";

// Single quotes make /bin/sh keep spaces and line breaks in the path literal.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// std::system returns a wait status. Only a normal exit yields its exit code, and a shell ended by
// a signal gives -1.
int exitStatusOf(int systemResult) { return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1; }

// A program folder as the build makes it: jasscheck, Make.bat and the library table side by side.
class DriverFolder : public ::testing::Test {
protected:
    // Each test gets its own copies of the three program files, so it may remove or replace them.
    // A missing file fails SetUp with a hint to build first, and the test body then does not run.
    void SetUp() override
    {
        for (const char* name : {"jasscheck", "Make.bat", "jass-api.tsv"}) {
            ASSERT_TRUE(fs::exists(programDir() / name)) << "build jasscheck and qm_data first: " << name;
            fs::copy_file(programDir() / name, folder.path() / name);
        }
        writeFile(folder.path() / "input.j", kFaultyScript);
    }

    // Runs the driver like the editor: "sh Make.bat" from the program folder.
    int runDriver() { return exitStatusOf(std::system(("cd " + quoted(folder.path()) + " && /bin/sh Make.bat").c_str())); }

    // Text after the last line break is not returned, and a missing report gives no lines.
    std::vector<std::string> reportLines() const
    {
        std::vector<std::string> lines;
        std::string text = readFile(folder.path() / "output.txt");
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // Names beginning with output.txt. are the driver's temporary reports; rfind at position 0 is
    // a prefix test.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("output.txt.", 0) == 0)
                names.push_back(name);
        }
        return names;
    }

    // Puts the given shell script in place of jasscheck and makes it executable for the owner, so
    // the driver runs the script.
    void installFakeChecker(std::string_view script)
    {
        fs::remove(folder.path() / "jasscheck");
        writeFile(folder.path() / "jasscheck", script);
        fs::permissions(folder.path() / "jasscheck", fs::perms::owner_all);
    }

    TempFolder folder;
};

// With neither game file present, the driver checks against jass-api.tsv. The report has two
// library lines, the error, the per-file summary and the total, and status 1 marks errors found.
// The old report is replaced.
TEST_F(DriverFolder, BuiltInLibraryWhenTheGameFilesAreAbsent)
{
    writeFile(folder.path() / "output.txt", "old report\n");
    EXPECT_EQ(runDriver(), 1);
    const std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Parse successful:     3364 lines: common.j (from jass-api.tsv)");
    EXPECT_EQ(lines[1], "Parse successful:     1481 lines: Blizzard.j (from jass-api.tsv)");
    EXPECT_EQ(lines[2], "input.j:3:17: Undeclared variable cuont; did you mean count?");
    EXPECT_EQ(lines[3], "input.j failed with 1 error");
    EXPECT_EQ(lines[4], "Parse failed: 1 error total");
    EXPECT_TRUE(leftovers().empty());
}

// common.j alone leaves the driver on the table; it reads the files only once Blizzard.j is beside
// it too.
TEST_F(DriverFolder, GameFilesBesideTheProgramAreUsedWhenBothArePresent)
{
    const LibraryFiles files = libraryAsJass(libraryTable());
    writeFile(folder.path() / "common.j", files.common);
    EXPECT_EQ(runDriver(), 1);
    EXPECT_TRUE(reportLines()[0].ends_with("(from jass-api.tsv)")) << "one library file is not enough";

    writeFile(folder.path() / "Blizzard.j", files.blizzard);
    EXPECT_EQ(runDriver(), 1);
    const std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 5u);
    // Line counts of the written files are not compared, only the file names ending the lines.
    EXPECT_EQ(lines[0].rfind("Parse successful: ", 0), 0u);
    EXPECT_TRUE(lines[0].ends_with(" lines: common.j")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(" lines: Blizzard.j")) << lines[1];
    EXPECT_EQ(lines[2], "input.j:3:17: Undeclared variable cuont; did you mean count?");
}

// Without the table, both library lines say why it was not read, and the failure counts as one
// error of input.j at 1:1.
TEST_F(DriverFolder, AnUnreadableLibraryIsOneListedErrorAfterTheTwoHeaderLines)
{
    fs::remove(folder.path() / "jass-api.tsv");
    EXPECT_EQ(runDriver(), 1);
    const std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "common.j (from jass-api.tsv) not read: No such file or directory");
    EXPECT_EQ(lines[1], "Blizzard.j (from jass-api.tsv) not read: No such file or directory");
    EXPECT_EQ(lines[2], "input.j:1:1: Cannot read the game's library (jass-api.tsv: No such file or directory), so "
                        "input.j was not checked");
    EXPECT_EQ(lines[3], "input.j failed with 1 error");
    EXPECT_EQ(lines[4], "Parse failed: 1 error total");
}

// A clean script gives four lines and status 0. The total 4872 is 3364 + 1481 + 27: the two
// library counts of the first test plus the script's lines.
TEST_F(DriverFolder, CleanScriptGivesOnlyStatusLines)
{
    writeFile(folder.path() / "input.j", readFile(casesDir() / "00-valid.j"));
    EXPECT_EQ(runDriver(), 0);
    const std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Parse successful:       27 lines: input.j");
    EXPECT_EQ(lines[3], "Parse successful:     4872 lines: <total>");
}

TEST_F(DriverFolder, WorksWhenStartedFromAnotherFolder)
{
    const int status = exitStatusOf(std::system(("cd / && /bin/sh " + quoted(folder.path() / "Make.bat")).c_str()));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(reportLines().size(), 5u);
}

TEST_F(DriverFolder, AFolderNameEndingInALineBreakIsNotTakenForItsSibling)
{
    // The program folder "prog\n" beside a folder "prog" that holds a checker of its own: a driver that
    // lost the line break of its folder's name would run that checker.
    const fs::path program = folder.path() / "prog\n";
    const fs::path sibling = folder.path() / "prog";
    fs::create_directory(program);
    fs::create_directory(sibling);
    for (const char* name : {"jasscheck", "Make.bat", "jass-api.tsv", "input.j"})
        fs::copy_file(folder.path() / name, program / name);
    writeFile(sibling / "jasscheck", "#!/bin/sh\nprintf 'h1\\nh2\\ninput.j:1:1: the wrong checker ran\\n'\n");
    fs::permissions(sibling / "jasscheck", fs::perms::owner_all);

    // Runs once from inside the folder and once from /. Each time, the report must come from the
    // real checker in the folder whose name ends in a line break, and nothing may be written into
    // prog.
    for (const std::string from : {quoted(program), std::string("/")}) {
        SCOPED_TRACE(from);
        fs::remove(program / "output.txt");
        const int status = exitStatusOf(
            std::system(("cd " + from + " && /bin/sh " + quoted(program / "Make.bat")).c_str()));
        EXPECT_EQ(status, 1);
        const std::string report = readFile(program / "output.txt");
        EXPECT_NE(report.find("input.j:3:17: Undeclared variable cuont"), std::string::npos) << report;
        EXPECT_FALSE(fs::exists(sibling / "output.txt"));
    }
}

TEST_F(DriverFolder, TheReportAppearsOnlyWhenComplete)
{
    // A stand-in checker that writes its first line and waits for a signal file before finishing.
    installFakeChecker("#!/bin/sh\n"
                       "echo 'Parse successful: 1 lines: common.j'\n"
                       "i=0\n"
                       "while [ ! -e go ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n"
                       "echo 'Parse successful: 1 lines: Blizzard.j'\n"
                       "echo 'Parse successful: 1 lines: input.j'\n"
                       "echo 'Parse successful: 3 lines: <total>'\n");
    writeFile(folder.path() / "output.txt", "old report\n");
    // popen lets the test watch the folder while the driver is still running.
    std::FILE* driver = popen(("cd " + quoted(folder.path()) + " && /bin/sh Make.bat").c_str(), "r");
    ASSERT_NE(driver, nullptr);

    // Wait until the checker has written into the temporary file.
    bool partial = false;
    // Polls for up to about ten seconds, 1000 rounds of 10 ms, for a temporary report that already
    // has content.
    for (int i = 0; i < 1000 && !partial; ++i) {
        for (const std::string& name : leftovers())
            partial = partial || fs::file_size(folder.path() / name) > 0;
        if (!partial)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(partial);
    EXPECT_FALSE(fs::exists(folder.path() / "output.txt")) << "the old report must be gone, the new one not yet there";

    // Creating go ends the script's wait loop, so it prints its last three lines and exits.
    writeFile(folder.path() / "go", "");
    // No error lines were printed, so the status is 0. The four lines reach output.txt and no
    // temporary file remains.
    EXPECT_EQ(exitStatusOf(pclose(driver)), 0);
    EXPECT_EQ(reportLines().size(), 4u);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(DriverFolder, MissingCheckerIsReportedAsAnError)
{
    fs::remove(folder.path() / "jasscheck");
    // 127 is the shell's status for a command not found. The report still has four lines, with one
    // error at input.j:1:1.
    EXPECT_EQ(runDriver(), 127);
    const std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "input.j:1:1: The syntax check failed: jasscheck was not found beside Make.bat");
    EXPECT_EQ(lines[3], "Parse failed: 1 error total");
}

TEST_F(DriverFolder, CheckerThatStopsOnTheWayIsReportedAsAnError)
{
    // The script prints one line and then kills itself with SIGSEGV.
    installFakeChecker("#!/bin/sh\necho 'Parse successful: 1 lines: common.j'\nkill -SEGV $$\n");
    // A status above 1 sets a checker that stopped apart from an ordinary run with errors. The
    // line printed before the stop stays at the top of the report.
    EXPECT_GT(runDriver(), 1);
    const std::vector<std::string> lines = reportLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Parse successful: 1 lines: common.j");
    EXPECT_EQ(lines[2].rfind("input.j:1:1: The syntax check failed: jasscheck stopped with status ", 0), 0u) << lines[2];
}

} // namespace
} // namespace jass::testing
