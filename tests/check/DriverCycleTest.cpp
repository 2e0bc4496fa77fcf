// The check cycle against real driver scripts in a temporary program folder: how the driver is started, late, old and missing reports, refused drivers.
#include "check/SyntaxCheckCycle.h"

#include "CheckTestSupport.h"

#include "../support/ProcessGroups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace qm {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::ManualClock;
using testing::RecordingCycleHost;
using testing::TempProgramFolder;

// Publishes the report the way the driver contract asks: written aside, then renamed into place.
const std::string kPublishReport = "printf 'Checking script\\r\\n\\r\\ninput.j:2: syntax error\\r\\nParse failed: 1 errors\\r\\n'"
                                   " > output.tmp && mv output.tmp output.txt\n";

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The processes this test process has started and not yet reaped.
std::vector<std::string> childProcesses()
{
    // Each thread's children file lists the PIDs it started that are not yet reaped. A zombie
    // still appears here, so an empty list means every driver was waited for.
    std::vector<std::string> children;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "children");
        for (std::string pid; in >> pid;) children.push_back(pid);
    }
    return children;
}

using test::groupEnds;
using test::liveMembersOfGroup;

class DriverCycleTest : public ::testing::Test {
protected:
    DriverCycleTest()
    {
        // The cycle owns the clock, and the raw pointer kept here lets tests advance it. The
        // launcher is the real one, so each check starts a real process in the folder.
        auto clockOwned = std::make_unique<ManualClock>();
        clock = clockOwned.get();
        cycle = std::make_unique<TSyntaxCheckCycle>(folder.path(), host, std::make_unique<ProcessDriverLauncher>(),
                                                    std::move(clockOwned));
    }

    void installDriver(const std::string &script, std::filesystem::perms permissions = std::filesystem::perms(0755))
    {
        folder.write("Make.bat", script);
        std::filesystem::permissions(folder.file("Make.bat"), permissions);
    }

    // Ticks the poll as its timer would until the condition holds; a real driver gets a generous bound.
    bool pollUntil(const std::function<bool()> &done)
    {
        // This bound runs on the real clock, separate from the manual clock the cycle reads, so a
        // driver that hangs fails the test after 30 seconds instead of blocking it.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            cycle->CheckSyntaxTimer();
            if (done()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    bool pollUntilIdle()
    {
        return pollUntil([this] { return !cycle->checkInProgress(); });
    }

    // The folder is declared before the cycle, so members are destroyed in the reverse order. The
    // cycle is therefore destroyed before its folder is removed.
    TempProgramFolder folder;
    RecordingCycleHost host;
    ManualClock *clock = nullptr;
    std::unique_ptr<TSyntaxCheckCycle> cycle;
};

TEST_F(DriverCycleTest, DriverRunsHiddenInTheProgramFolderAndItsReportIsShown)
{
    // A descriptor the editor holds open must not reach the driver.
    folder.write("canary", "");
    // The descriptor is opened without O_CLOEXEC, so only the launcher's own handling can keep it
    // out of the driver's list of descriptors.
    const int canary = ::open(folder.file("canary").c_str(), O_RDONLY);
    ASSERT_GE(canary, 0);

    // The script records what the driver received: a copy of its input, its resolved working
    // folder, where its three standard streams point, every open descriptor, its session and
    // terminal, and its argument count.
    installDriver("#!/bin/sh\n"
                  "cat input.j > seen.j\n"
                  "pwd -P > cwd.txt\n"
                  "printf '%s\\n' \"$(readlink /proc/$$/fd/0)\" \"$(readlink /proc/$$/fd/1)\" \"$(readlink /proc/$$/fd/2)\""
                  " > streams.txt\n"
                  "for fd in /proc/$$/fd/*; do readlink \"$fd\"; done > descriptors.txt\n"
                  "read -r pid comm state ppid pgrp session tty rest < /proc/$$/stat\n"
                  "echo \"$pid $session $tty\" > session.txt\n"
                  "echo \"$#\" > arguments.txt\n" +
                  kPublishReport);
    // The text uses CRLF line ends, so comparing it with seen.j shows that input.j is written byte
    // for byte.
    host.editorText = "function f takes nothing returns nothing\r\n    call x()\r\nendfunction\r\n";

    cycle->SyntaxCheck1Click();
    ASSERT_TRUE(pollUntilIdle());
    ::close(canary);

    EXPECT_THAT(host.errorList, ElementsAre("Line 2: syntax error", "Syntax Check completed - 1 errors"));
    EXPECT_THAT(cycle->errorLines().texts(), ElementsAre("2"));
    EXPECT_EQ(folder.read("seen.j"), host.editorText);
    // pwd -P resolves symbolic links, so the folder is compared in its canonical form; file("")
    // names the folder itself.
    EXPECT_EQ(linesOf(*folder.read("cwd.txt")),
              std::vector<std::string>{std::filesystem::canonical(folder.file("")).string()});
    EXPECT_THAT(linesOf(*folder.read("streams.txt")), ElementsAre("/dev/null", "/dev/null", "/dev/null"));
    EXPECT_THAT(*folder.read("descriptors.txt"), Not(HasSubstr("canary")));
    EXPECT_EQ(linesOf(*folder.read("arguments.txt")), std::vector<std::string>{"0"});
    // Its own session, with no controlling terminal (tty 0).
    std::istringstream session(*folder.read("session.txt"));
    std::string pid, sessionId, tty;
    session >> pid >> sessionId >> tty;
    EXPECT_EQ(sessionId, pid);
    EXPECT_EQ(tty, "0");
}

// Each case is run through the same publishing script, varying only the first line and the file
// mode.
struct ShellRunCase {
    const char *name;
    const char *firstLine;
    std::filesystem::perms permissions;
};

// Gives failure messages the case's name instead of a byte dump.
void PrintTo(const ShellRunCase &c, std::ostream *out) { *out << c.name; }

class DriverRunByShellTest : public DriverCycleTest, public ::testing::WithParamInterface<ShellRunCase> {};

TEST_P(DriverRunByShellTest, ReportIsTaken)
{
    installDriver(std::string(GetParam().firstLine) + kPublishReport, GetParam().permissions);
    cycle->SyntaxCheck1Click();
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_THAT(host.errorList, ElementsAre("Line 2: syntax error", "Syntax Check completed - 1 errors"));
}

INSTANTIATE_TEST_SUITE_P(Drivers, DriverRunByShellTest,
                         ::testing::Values(ShellRunCase{"NotExecutable", "#!/bin/sh\n", std::filesystem::perms(0644)},
                                           ShellRunCase{"ExecutableWithoutInterpreterLine", "", std::filesystem::perms(0755)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DriverCycleTest, LateReportReplacesTheOldOneAndRequestsMeanwhileAreIgnored)
{
    // A stale report left from an earlier run is already in place; it must never reach the error
    // list.
    folder.write("output.txt", "Old\n\ninput.j:40: stale\n");
    installDriver("#!/bin/sh\n"
                  "echo run >> runs.txt\n"
                  "cat input.j > seen.j\n"
                  // Bounded, so a failed test leaves no driver behind for long.
                  "i=0; while [ ! -e go ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n" +
                  kPublishReport);
    host.editorText = "first\n";
    cycle->SyntaxCheck1Click();

    // These ticks run while the driver is still waiting for the go file.
    for (int tick = 0; tick < 3; ++tick) cycle->CheckSyntaxTimer();
    host.editorText = "second\n";
    cycle->SyntaxCheck1Click(); // F6
    cycle->Timer1Timer();
    EXPECT_TRUE(cycle->checkInProgress()) << "the old report was taken";
    // input.j still holds the first text, and runs.txt later shows one run, so the request made
    // during the check neither rewrote the input nor started a driver.
    EXPECT_EQ(folder.read("input.j"), "first\n");
    EXPECT_EQ(host.listReplacements, 0);

    // The go file releases the waiting driver, which then publishes its report.
    folder.write("go", "");
    ASSERT_TRUE(pollUntilIdle());
    EXPECT_THAT(host.errorList, ElementsAre("Line 2: syntax error", "Syntax Check completed - 1 errors"));
    EXPECT_EQ(folder.read("runs.txt"), "run\n");
    EXPECT_EQ(folder.read("seen.j"), "first\n");
}

TEST_F(DriverCycleTest, DriverThatEndsWithoutAReportFailsTheCheckTenSecondsLater)
{
    installDriver("#!/bin/sh\nexit 0\n");
    cycle->SyntaxCheck1Click();
    // The driver exits without a report, and nothing is shown until the grace period has passed on
    // the manual clock.
    ASSERT_TRUE(pollUntil([this] { return cycle->phase() == CheckPhase::DriverEnded; }));
    EXPECT_EQ(host.listReplacements, 0);

    // One tick after the full grace period ends the check and shows the failure.
    clock->advance(TSyntaxCheckCycle::kReportGracePeriod);
    cycle->CheckSyntaxTimer();
    EXPECT_FALSE(cycle->checkInProgress());
    EXPECT_FALSE(host.checkSyntaxEnabled);
    EXPECT_THAT(host.errorList, ElementsAre("Error with syntax check"));
}

TEST_F(DriverCycleTest, ADriverStillRunningAtItsTimeLimitIsEndedWithItsWholeProcessGroup)
{
    installDriver(test::kHangingDriverScript);
    cycle->SyntaxCheck1Click();
    ASSERT_TRUE(pollUntil([this] { return folder.read("group.txt").has_value(); }));
    const std::string group = linesOf(*folder.read("group.txt")).at(0);
    // The hanging driver writes its process group and starts a helper, so at least two members are
    // alive before the time limit is tested.
    ASSERT_GE(liveMembersOfGroup(group).size(), 2u) << "the driver and its helper run";

    // One millisecond before the limit the check must still run; the next millisecond reaches the
    // limit and ends it.
    clock->advance(TSyntaxCheckCycle::kDriverTimeLimit - 1ms);
    cycle->CheckSyntaxTimer();
    EXPECT_TRUE(cycle->checkInProgress());
    clock->advance(1ms);
    cycle->CheckSyntaxTimer();
    EXPECT_FALSE(cycle->checkInProgress());
    EXPECT_FALSE(host.checkSyntaxEnabled);
    EXPECT_THAT(host.errorList, ElementsAre("Error with syntax check"));
    // groupEnds must see the helper gone as well as the driver, which shows that the whole group
    // was ended.
    EXPECT_TRUE(groupEnds(group)) << "still running: " << ::testing::PrintToString(liveMembersOfGroup(group));

    // F6 works again: a new driver runs.
    std::filesystem::remove(folder.file("group.txt"));
    cycle->SyntaxCheck1Click();
    ASSERT_TRUE(pollUntil([this] { return folder.read("group.txt").has_value(); }));
    const std::string second = linesOf(*folder.read("group.txt")).at(0);
    // Destroying the cycle while its driver runs must end that driver's group too.
    cycle.reset(); // the window closes while it runs
    EXPECT_TRUE(groupEnds(second)) << "the driver outlived the editor";
}

TEST_F(DriverCycleTest, EndedDriversLeaveNoZombie)
{
    installDriver("#!/bin/sh\n" + kPublishReport);
    cycle->SyntaxCheck1Click();
    ASSERT_TRUE(pollUntilIdle());
    // The child list can lag behind the end of the check, so it is polled until empty.
    EXPECT_TRUE(pollUntil([] { return childProcesses().empty(); })) << "a driver was never reaped";
}

// prepare shapes the folder so that starting Make.bat fails: there is no file, a folder with that
// name, or a script whose interpreter does not exist.
struct RefusedCase {
    const char *name;
    std::function<void(const TempProgramFolder &)> prepare;
};

void PrintTo(const RefusedCase &c, std::ostream *out) { *out << c.name; }

class RefusedDriverTest : public DriverCycleTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDriverTest, ShowsTheFailureAndStaysIdle)
{
    GetParam().prepare(folder);
    host.editorText = "text\n";
    // Drivers of earlier tests may still be finishing; only a process started here counts.
    const std::vector<std::string> childrenBefore = childProcesses();
    cycle->SyntaxCheck1Click();
    std::vector<std::string> startedHere;
    for (const std::string &child : childProcesses())
        if (std::find(childrenBefore.begin(), childrenBefore.end(), child) == childrenBefore.end())
            startedHere.push_back(child);

    // A refused start fails at once inside the click, so these checks need no polling.
    EXPECT_FALSE(cycle->checkInProgress());
    EXPECT_FALSE(host.checkSyntaxEnabled);
    EXPECT_THAT(host.errorList, ElementsAre("Error with syntax check"));
    EXPECT_EQ(folder.read("input.j"), "text\n") << "the input is written before the driver is started";
    EXPECT_THAT(startedHere, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, RefusedDriverTest,
    ::testing::Values(RefusedCase{"Missing", [](const TempProgramFolder &) {}},
                      RefusedCase{"Folder",
                                  [](const TempProgramFolder &f) { std::filesystem::create_directory(f.file("Make.bat")); }},
                      RefusedCase{"MissingInterpreter",
                                  [](const TempProgramFolder &f) {
                                      f.write("Make.bat", "#!/nonexistent/interpreter\n");
                                      std::filesystem::permissions(f.file("Make.bat"), std::filesystem::perms(0755));
                                  }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qm
