// The check cycle with a hand-driven driver and clock: check start, ignored requests, failures, the poll and the report grace period.
#include "check/SyntaxCheckCycle.h"

#include "CheckTestSupport.h"
#include "check/ReportInterpreter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace qm {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using testing::ManualClock;
using testing::ManualLauncher;
using testing::RecordingCycleHost;
using testing::TempProgramFolder;

// Two header lines, two error lines, a blank line and a status line, each ending in CRLF.
const std::string kWorkedExample = "Checking script\r\n\r\ninput.j:4: syntax error\r\ninput.j:12:7: undeclared name x\r\n"
                                   "\r\nParse failed: 2 errors\r\n";

class SyntaxCheckCycleTest : public ::testing::Test {
protected:
    // The cycle takes ownership of the launcher and the clock; the raw pointers kept here are
    // valid only as long as cycle holds them.
    SyntaxCheckCycleTest()
    {
        auto launcherOwned = std::make_unique<ManualLauncher>();
        auto clockOwned = std::make_unique<ManualClock>();
        launcher = launcherOwned.get();
        clock = clockOwned.get();
        cycle = std::make_unique<TSyntaxCheckCycle>(folder.path(), host, std::move(launcherOwned), std::move(clockOwned));
    }

    // Runs one whole check whose driver leaves the report. The report is then dated back, as it would
    // be by the time the next check starts (checks lie at least one poll interval apart).
    void checkWithReport(const std::string &report)
    {
        cycle->SyntaxCheck1Click();
        finishWithReport(report);
    }
    void finishWithReport(const std::string &report)
    {
        // An ASSERT in a void helper only leaves the helper; the calling test carries on.
        ASSERT_TRUE(cycle->checkInProgress());
        folder.write("output.txt", report);
        // One poll tick must take the report and end the check.
        cycle->CheckSyntaxTimer();
        ASSERT_FALSE(cycle->checkInProgress());
        const std::filesystem::path reportPath = folder.file("output.txt");
        std::filesystem::last_write_time(reportPath, std::filesystem::last_write_time(reportPath) - 10s);
    }

    TempProgramFolder folder;
    RecordingCycleHost host;
    ManualLauncher *launcher = nullptr;
    ManualClock *clock = nullptr;
    std::unique_ptr<TSyntaxCheckCycle> cycle;
};

TEST_F(SyntaxCheckCycleTest, StartWritesTheEditorBytesAndStartsTheDriverAndThePoll)
{
    // Each pass ends its check before the next, otherwise the next click would be ignored; every
    // text, the empty one and the lone 0xE9 byte included, must reach input.j unchanged.
    for (const std::string bytes : {"a\r\nb\r\n", "a\nb\n", "", "line\n\xE9\r\n"}) {
        host.editorText = bytes;
        cycle->SyntaxCheck1Click();
        EXPECT_EQ(folder.read("input.j"), bytes);
        // checkSyntaxEnabled is on for as long as a check waits for its report.
        EXPECT_TRUE(host.checkSyntaxEnabled);
        EXPECT_EQ(cycle->phase(), CheckPhase::Waiting);
        finishWithReport("h1\nh2\nParse successful\n");
    }
    EXPECT_EQ(launcher->starts, 4);
    EXPECT_EQ(host.listReplacements, 4) << "no failure shown";
}

TEST_F(SyntaxCheckCycleTest, StartReplacesALongerInputFile)
{
    // The new, shorter text must truncate the old file and leave no tail.
    folder.write("input.j", "a much longer text from an earlier check\n");
    host.editorText = "x\n";
    cycle->SyntaxCheck1Click();
    EXPECT_EQ(folder.read("input.j"), "x\n");
}

TEST_F(SyntaxCheckCycleTest, RequestsWhileACheckIsInProgressAreIgnored)
{
    host.editorText = "first\n";
    cycle->SyntaxCheck1Click();
    host.errorList = {"earlier item"};

    host.editorText = "second\n";
    // Neither a click nor a Timer1 tick starts a second check while one runs, and the list is not
    // touched.
    cycle->SyntaxCheck1Click();
    cycle->Timer1Timer();

    EXPECT_EQ(folder.read("input.j"), "first\n");
    EXPECT_EQ(launcher->starts, 1);
    EXPECT_THAT(host.errorList, ElementsAre("earlier item"));
    EXPECT_EQ(host.listReplacements, 0);
}

TEST_F(SyntaxCheckCycleTest, Timer1TickStartsACheck)
{
    host.editorText = "tick\n";
    // A Timer1 tick starts a check just as a click does.
    cycle->Timer1Timer();
    EXPECT_EQ(launcher->starts, 1);
    EXPECT_EQ(folder.read("input.j"), "tick\n");
    EXPECT_TRUE(cycle->checkInProgress());
}

TEST_F(SyntaxCheckCycleTest, AutoSyntaxCheckSwitchesTimer1AndLeavesARunningCheckAlone)
{
    // Automatic checking is on from construction.
    EXPECT_TRUE(cycle->autoSyntaxCheck());
    cycle->SyntaxCheck1Click();

    // Switching off affects only later checks; the running one continues.
    cycle->AutoSyntaxCheck1Click();
    EXPECT_FALSE(cycle->autoSyntaxCheck());
    EXPECT_TRUE(cycle->checkInProgress());

    cycle->AutoSyntaxCheck1Click();
    EXPECT_TRUE(cycle->autoSyntaxCheck());
    // Each click hands the new state to Timer1 and the check mark; switching on restarts the interval.
    EXPECT_THAT(host.autoSyntaxCheckCalls, ElementsAre(false, true));
}

TEST_F(SyntaxCheckCycleTest, TakesANewReportAndEndsTheCheck)
{
    // Selection 0 survives, because three items arrive.
    host.selectedIndex = 0;
    cycle->SyntaxCheck1Click();
    folder.write("output.txt", kWorkedExample);
    cycle->CheckSyntaxTimer();

    // Taking the report ends the check: the cycle is idle, the poll is off, the list is replaced
    // once, and there is one repaint for the new colouring.
    EXPECT_EQ(cycle->phase(), CheckPhase::Idle);
    EXPECT_FALSE(host.checkSyntaxEnabled);
    EXPECT_THAT(host.errorList,
                ElementsAre("Line 4: syntax error", "Line 12:7: undeclared name x", "Syntax Check completed - 2 errors"));
    EXPECT_EQ(host.listReplacements, 1);
    EXPECT_EQ(host.selectedIndex, 0);
    EXPECT_EQ(host.repaints, 1);
    EXPECT_THAT(cycle->errorLines().texts(), ElementsAre("4", "12"));
    // reportLines keeps one entry per body line, with empty entries for lines that are not listed.
    EXPECT_THAT(cycle->reportLines(), ElementsAre("Line 4: syntax error", "Line 12:7: undeclared name x", "", ""));

    // The next request starts a new check.
    cycle->SyntaxCheck1Click();
    EXPECT_EQ(launcher->starts, 2);
}

TEST_F(SyntaxCheckCycleTest, ReportLinesEndingInCrAloneAreSplitLikeCrLf)
{
    // Each lone CR ends a line, so h1 and h2 are still taken as the headers.
    checkWithReport("h1\rh2\rinput.j:3: a\rinput.j:5: b\r");
    EXPECT_THAT(host.errorList, ElementsAre("Line 3: a", "Line 5: b", "Syntax Check completed - 2 errors"));
}

TEST_F(SyntaxCheckCycleTest, SelectionIsKeptByPositionOnly)
{
    host.selectedIndex = 4;
    checkWithReport(kWorkedExample);
    EXPECT_EQ(host.selectedIndex, -1) << "fifth item, three items after";

    // The selection is kept by index, even though the item at index 0 now has different text.
    host.selectedIndex = 0;
    checkWithReport("h1\nh2\ninput.j:1: a\ninput.j:2: b\ninput.j:3: c\ninput.j:4: d\n");
    EXPECT_EQ(host.selectedIndex, 0);
}

TEST_F(SyntaxCheckCycleTest, AReportOfTwoLinesRemovesAllColouring)
{
    checkWithReport(kWorkedExample);
    ASSERT_FALSE(cycle->errorLines().empty());
    // Headers only: the colouring is cleared and still repainted, which is the second repaint
    // counted.
    checkWithReport("Checking script\r\n\r\n");
    EXPECT_TRUE(cycle->errorLines().empty());
    EXPECT_THAT(host.errorList, ElementsAre("Syntax Check completed"));
    EXPECT_EQ(host.repaints, 2);
}

TEST_F(SyntaxCheckCycleTest, AReportOfOneLineIsTakenLikeTwoHeaderLines)
{
    checkWithReport(kWorkedExample);
    // A single line is read as headers only, so the earlier colouring goes.
    checkWithReport("only a header");
    EXPECT_TRUE(cycle->errorLines().empty());
    EXPECT_THAT(host.errorList, ElementsAre("Syntax Check completed"));
}

TEST_F(SyntaxCheckCycleTest, NoReportYetLeavesEverythingAlone)
{
    host.errorList = {"earlier item"};
    cycle->SyntaxCheck1Click();

    cycle->CheckSyntaxTimer(); // no output.txt at all
    folder.write("output.txt", "");
    cycle->CheckSyntaxTimer(); // a file without lines
    folder.write("output.txt", std::string("\0input.j:1: x\n", 14));
    cycle->CheckSyntaxTimer(); // a zero byte ends the text at once

    // None of the three counts as a report: the check keeps waiting, and nothing is shown or
    // repainted.
    EXPECT_TRUE(cycle->checkInProgress());
    EXPECT_TRUE(host.checkSyntaxEnabled);
    EXPECT_THAT(host.errorList, ElementsAre("earlier item"));
    EXPECT_EQ(host.repaints, 0);

    folder.write("output.txt", kWorkedExample);
    cycle->CheckSyntaxTimer();
    EXPECT_FALSE(cycle->checkInProgress());
}

TEST_F(SyntaxCheckCycleTest, AnOldReportIsNotTakenForTheNewCheck)
{
    // The report this check leaves stays in place, backdated, when the next check starts.
    checkWithReport(kWorkedExample);
    host.errorList = {"kept"};

    cycle->SyntaxCheck1Click();
    // Two ticks that find only that old report leave the check waiting and the list as it was.
    cycle->CheckSyntaxTimer();
    cycle->CheckSyntaxTimer();
    EXPECT_TRUE(cycle->checkInProgress());
    EXPECT_THAT(host.errorList, ElementsAre("kept"));

    // The driver replaces the report atomically, as the contract asks.
    folder.write("output.tmp", "h1\nh2\ninput.j:9: new\n");
    std::filesystem::rename(folder.file("output.tmp"), folder.file("output.txt"));
    // The renamed-in report is taken at the next tick.
    cycle->CheckSyntaxTimer();
    EXPECT_THAT(host.errorList, ElementsAre("Line 9: new", "Syntax Check completed - 1 errors"));
}

TEST_F(SyntaxCheckCycleTest, AReportRewrittenInPlaceCountsAsNew)
{
    checkWithReport("h1\nh2\ninput.j:1: a\n");
    cycle->SyntaxCheck1Click();
    // This report has the same size and is in the same file as the last one, and it is still
    // taken.
    finishWithReport("h1\nh2\ninput.j:2: a\n"); // same size, same file
    EXPECT_THAT(cycle->errorLines().texts(), ElementsAre("2"));
}

TEST_F(SyntaxCheckCycleTest, AStartThatFailsIsShownAndLeavesTheCycleIdle)
{
    checkWithReport(kWorkedExample);
    // A selected item, so that the reset to -1 on failure can be seen.
    host.selectedIndex = 1;

    launcher->refuse = true;
    // A refused start replaces the list with the single failure item and does not touch
    // ErrorLines.
    cycle->SyntaxCheck1Click();
    EXPECT_THAT(host.errorList, ElementsAre("Error with syntax check"));
    EXPECT_EQ(host.selectedIndex, -1);
    EXPECT_EQ(cycle->phase(), CheckPhase::Idle);
    EXPECT_FALSE(host.checkSyntaxEnabled);
    EXPECT_THAT(cycle->errorLines().texts(), ElementsAre("4", "12")) << "the colouring stays";

    // Every request tries again.
    launcher->refuse = false;
    // A failed start leaves no state that blocks the next try.
    cycle->Timer1Timer();
    EXPECT_TRUE(cycle->checkInProgress());
}

TEST_F(SyntaxCheckCycleTest, AnInputFileThatCannotBeWrittenStartsNoDriver)
{
    checkWithReport(kWorkedExample);
    std::filesystem::remove(folder.file("input.j"));
    // A directory named input.j makes the write fail.
    std::filesystem::create_directory(folder.file("input.j"));

    cycle->SyntaxCheck1Click();
    // starts stays at 1 from the first check: no driver is launched after the failed write.
    EXPECT_EQ(launcher->starts, 1);
    EXPECT_THAT(host.errorList, ElementsAre("Error with syntax check"));
    EXPECT_FALSE(cycle->checkInProgress());
    EXPECT_THAT(cycle->errorLines().texts(), ElementsAre("4", "12"));
}

TEST_F(SyntaxCheckCycleTest, PipesInPlaceOfTheFilesNeverStallTheEditor)
{
    // Opening a FIFO for reading blocks until a writer appears, so the tick must not read it as a
    // report.
    ASSERT_EQ(::mkfifo(folder.file("output.txt").c_str(), 0666), 0);
    cycle->SyntaxCheck1Click();
    cycle->CheckSyntaxTimer();
    EXPECT_TRUE(cycle->checkInProgress()) << "a pipe is no report";

    // With no report possible, the check ends only as a failure after the grace period.
    launcher->endDriver();
    cycle->CheckSyntaxTimer();
    clock->advance(TSyntaxCheckCycle::kReportGracePeriod);
    cycle->CheckSyntaxTimer();
    ASSERT_FALSE(cycle->checkInProgress());

    // A FIFO is moved into place as input.j by rename; the start must fail at once and be shown.
    ASSERT_EQ(::mkfifo(folder.file("input.j.fifo").c_str(), 0666), 0);
    std::filesystem::rename(folder.file("input.j.fifo"), folder.file("input.j"));
    cycle->SyntaxCheck1Click();
    EXPECT_FALSE(cycle->checkInProgress());
    EXPECT_THAT(host.errorList, ElementsAre("Error with syntax check"));
}

TEST_F(SyntaxCheckCycleTest, ADriverThatEndedWithoutAReportFailsTheCheckAfterTheGracePeriod)
{
    checkWithReport(kWorkedExample);
    cycle->SyntaxCheck1Click();
    cycle->CheckSyntaxTimer();
    EXPECT_EQ(cycle->phase(), CheckPhase::Waiting);

    launcher->endDriver();
    cycle->CheckSyntaxTimer();
    // The grace period here is 10 s: 9999 ms after the end is seen the check still waits, and at
    // 10000 ms it fails.
    EXPECT_EQ(cycle->phase(), CheckPhase::DriverEnded);
    clock->advance(9999ms);
    cycle->CheckSyntaxTimer();
    EXPECT_TRUE(cycle->checkInProgress());

    clock->advance(1ms);
    cycle->CheckSyntaxTimer();
    EXPECT_EQ(cycle->phase(), CheckPhase::Idle);
    EXPECT_FALSE(host.checkSyntaxEnabled);
    // The failure keeps the old colouring, like a refused start.
    EXPECT_THAT(host.errorList, ElementsAre("Error with syntax check"));
    EXPECT_THAT(cycle->errorLines().texts(), ElementsAre("4", "12"));
}

TEST_F(SyntaxCheckCycleTest, AReportWithinTheGracePeriodIsTaken)
{
    cycle->SyntaxCheck1Click();
    launcher->endDriver();
    cycle->CheckSyntaxTimer();
    // 9 s is inside the 10 s grace period, so the late report is still taken.
    clock->advance(9s);
    folder.write("output.txt", kWorkedExample);
    cycle->CheckSyntaxTimer();
    EXPECT_EQ(host.errorList.back(), "Syntax Check completed - 2 errors");
}

TEST_F(SyntaxCheckCycleTest, ADriverStillRunningIsWaitedForUpToItsTimeLimitThenEnded)
{
    checkWithReport(kWorkedExample);
    cycle->SyntaxCheck1Click();
    const int replacementsBefore = host.listReplacements;
    // 29 ticks of 1 s plus 999 ms make 29.999 s: the check still waits, the list is unchanged and
    // the driver is not ended; one more millisecond reaches the 30 s limit.
    for (int tick = 0; tick < 29; ++tick) {
        clock->advance(1s);
        cycle->CheckSyntaxTimer();
    }
    clock->advance(999ms);
    cycle->CheckSyntaxTimer();
    EXPECT_EQ(cycle->phase(), CheckPhase::Waiting);
    EXPECT_EQ(host.listReplacements, replacementsBefore);
    EXPECT_EQ(launcher->terminations, 0);

    clock->advance(1ms);
    cycle->CheckSyntaxTimer();
    // At the limit the driver is terminated once, and the check fails like any other.
    EXPECT_EQ(launcher->terminations, 1);
    EXPECT_EQ(cycle->phase(), CheckPhase::Idle);
    EXPECT_FALSE(host.checkSyntaxEnabled);
    EXPECT_THAT(host.errorList, ElementsAre("Error with syntax check"));
    EXPECT_THAT(cycle->errorLines().texts(), ElementsAre("4", "12")) << "like any failed check";

    cycle->SyntaxCheck1Click();
    EXPECT_EQ(launcher->starts, 3) << "the next request starts a check again";
}

TEST_F(SyntaxCheckCycleTest, AbandoningACheckEndsItsDriverAndLeavesTheListAlone)
{
    checkWithReport(kWorkedExample);
    cycle->SyntaxCheck1Click();
    const int replacementsBefore = host.listReplacements;
    // abandonCheck ends the driver and the wait but shows nothing.
    cycle->abandonCheck();
    EXPECT_EQ(launcher->terminations, 1);
    EXPECT_FALSE(cycle->checkInProgress());
    EXPECT_FALSE(host.checkSyntaxEnabled);
    EXPECT_EQ(host.listReplacements, replacementsBefore);

    cycle->SyntaxCheck1Click();
    // The flag is shared, so it outlives the launcher that is destroyed with the cycle.
    const std::shared_ptr<bool> secondEnded = launcher->lastRunEnded;
    cycle.reset(); // the window goes with a check running
    EXPECT_TRUE(*secondEnded) << "its driver was ended";
}

TEST_F(SyntaxCheckCycleTest, AReplacedDocumentLosesTheOldListAndItsCheckWaitsForTheDroppedOne)
{
    checkWithReport(kWorkedExample);
    host.editorText = "old text\n";
    cycle->SyntaxCheck1Click();
    const int repaintsBefore = host.repaints;

    cycle->documentReplaced(); // Open read another file
    // The list, ErrorLines and reportLines are emptied at once, while the old check keeps running.
    EXPECT_TRUE(host.errorList.empty());
    EXPECT_TRUE(cycle->errorLines().empty());
    EXPECT_TRUE(cycle->reportLines().empty());
    EXPECT_EQ(host.repaints, repaintsBefore + 1) << "the red lines go at once";

    host.editorText = "new text\n";
    // This request is held back, not ignored: it runs once the old check ends.
    cycle->SyntaxCheck1Click(); // the check Open asks for
    cycle->Timer1Timer();
    EXPECT_EQ(launcher->starts, 2) << "one driver at a time";
    EXPECT_EQ(folder.read("input.j"), "old text\n");

    folder.write("output.txt", kWorkedExample); // the old text's report
    // Taking the old report drops it and, in the same tick, starts the held-back check with the
    // current editor text.
    cycle->CheckSyntaxTimer();
    EXPECT_TRUE(host.errorList.empty()) << "the old text's report is dropped";
    EXPECT_TRUE(cycle->errorLines().empty());
    EXPECT_EQ(launcher->starts, 3) << "the new text's check starts as soon as the old one ended";
    EXPECT_EQ(folder.read("input.j"), "new text\n");
    EXPECT_TRUE(cycle->checkInProgress());

    finishWithReport("h1\nh2\ninput.j:1: new error\n");
    EXPECT_THAT(host.errorList, ElementsAre("Line 1: new error", "Syntax Check completed - 1 errors"));
}

TEST_F(SyntaxCheckCycleTest, ADroppedCheckThatFailsIsNotShownAndTheWaitingCheckStarts)
{
    cycle->SyntaxCheck1Click();
    cycle->documentReplaced();
    cycle->SyntaxCheck1Click();
    launcher->endDriver();
    // The dropped check's failure at the end of its grace period is not shown; the held-back check
    // starts instead.
    cycle->CheckSyntaxTimer();
    clock->advance(TSyntaxCheckCycle::kReportGracePeriod);
    cycle->CheckSyntaxTimer();
    EXPECT_TRUE(host.errorList.empty()) << "the old text's failure is not the new text's";
    EXPECT_EQ(launcher->starts, 2);
    EXPECT_TRUE(cycle->checkInProgress());
}

TEST_F(SyntaxCheckCycleTest, NewWithoutACheckRunningClearsTheListAndStartsNothing)
{
    checkWithReport(kWorkedExample);
    // With no check running, clearing is all that documentReplaced does.
    cycle->documentReplaced();
    EXPECT_TRUE(host.errorList.empty());
    EXPECT_TRUE(cycle->errorLines().empty());
    EXPECT_EQ(launcher->starts, 1);
    cycle->SyntaxCheck1Click();
    EXPECT_EQ(launcher->starts, 2);
}

TEST_F(SyntaxCheckCycleTest, WithoutAProgramFolderNoCheckRunsAndTheListSaysSoOnce)
{
    // With an empty program folder the cycle refuses every check.
    TSyntaxCheckCycle lost("", host, std::make_unique<testing::ManualLauncher>(), std::make_unique<ManualClock>());
    lost.SyntaxCheck1Click();
    EXPECT_THAT(host.errorList, ElementsAre("The program folder cannot be found: no syntax check runs"));
    EXPECT_FALSE(lost.checkInProgress());
    EXPECT_FALSE(host.checkSyntaxEnabled);
    // Later requests add no second message: listReplacements stays at 1.
    lost.Timer1Timer();
    lost.SyntaxCheck1Click();
    EXPECT_EQ(host.listReplacements, 1);
    EXPECT_FALSE(std::filesystem::exists("input.j")) << "nothing is written in the current folder";
}

TEST_F(SyntaxCheckCycleTest, ALinkAtTheInputFileIsReplacedNeverWrittenThrough)
{
    folder.write("precious.j", "the user's own file\n");
    // input.j is a symbolic link to another file of the user's.
    std::filesystem::create_symlink(folder.file("precious.j"), folder.file("input.j"));
    host.editorText = "the editor's text\n";
    cycle->SyntaxCheck1Click();
    EXPECT_TRUE(cycle->checkInProgress());
    EXPECT_EQ(folder.read("precious.j"), "the user's own file\n");
    // The link itself is replaced, and the file it pointed to keeps its content.
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file("input.j")));
    EXPECT_EQ(folder.read("input.j"), "the editor's text\n");
    // No file whose name starts with ".input.j." may be left behind.
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".input.j.")) << "temporary file left";
}

TEST_F(SyntaxCheckCycleTest, AHugeReportIsReadOnlyUpToItsLimit)
{
    cycle->SyntaxCheck1Click();
    std::string report = "h1\nh2\n";
    // Each error line is 102 bytes: 11 for "input.j:7: ", 90 letters and the line break.
    const std::string line = "input.j:7: " + std::string(90, 'e') + "\n";
    while (report.size() < kReportReadLimit + 1000) report += line;
    folder.write("output.txt", report);
    cycle->CheckSyntaxTimer();
    ASSERT_FALSE(cycle->checkInProgress());

    // The 6 bytes of headers are read first; the rest of the limit holds only whole 102-byte
    // lines, and a partial last line is dropped.
    const std::size_t wholeLines = (kReportReadLimit - 6) / line.size();
    EXPECT_EQ(cycle->errorLines().numbers().size(), wholeLines) << "every whole line read, none cut in half";
    // The list holds the first kListedLineLimit items, the note for the rest, the cut-short notice
    // and the summary.
    ASSERT_EQ(host.errorList.size(), kListedLineLimit + 3);
    EXPECT_EQ(host.errorList[kListedLineLimit], "... " + std::to_string(wholeLines - kListedLineLimit) +
                                                     " more lines not listed");
    EXPECT_EQ(host.errorList[kListedLineLimit + 1], kReportCutShortText);
    EXPECT_EQ(host.errorList.back(), "Syntax Check completed - " + std::to_string(wholeLines) + " errors");
}

// Without a running check, even a fresh report is ignored.
TEST_F(SyntaxCheckCycleTest, APollTickWithoutACheckDoesNothing)
{
    folder.write("output.txt", kWorkedExample);
    cycle->CheckSyntaxTimer();
    EXPECT_EQ(host.listReplacements, 0);
    EXPECT_EQ(host.repaints, 0);
    EXPECT_TRUE(cycle->errorLines().empty());
}

} // namespace
} // namespace qm
