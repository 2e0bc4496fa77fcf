// TSyntaxCheckCycle: starts checks (menu, F6, Timer1, open/save), polls for the checker's report and takes it.
#pragma once

#include "CheckClock.h"
#include "CheckCycleHost.h"
#include "DriverLauncher.h"
#include "ErrorLines.h"
#include "ExchangeFiles.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// Where the cycle stands: idle, waiting for the report while the driver runs, or waiting after it ended.
enum class CheckPhase { Idle, Waiting, DriverEnded };

// The check cycle. At most one check is in progress: from a start that launched the driver until a
// poll tick takes the report (or gives up on a driver that ended without one). Every handler runs on
// the user-interface thread; the host's timers call Timer1Timer and CheckSyntaxTimer.
class TSyntaxCheckCycle {
public:
    // How long a driver that has ended may take to leave its report before the check counts as failed.
    static constexpr std::chrono::seconds kReportGracePeriod{10};
    // How long a driver may run at all: one still running then is ended with everything it started.
    static constexpr std::chrono::seconds kDriverTimeLimit{30};

    // programFolder ends in a path delimiter; empty when it could not be found, and then no check
    // runs (the first request says so in the error list). At construction the cycle is idle and automatic checking
    // is on; the host starts with CheckSyntax stopped, Timer1 running and "&Auto Syntax Check" checked.
    TSyntaxCheckCycle(std::string programFolder, CheckCycleHost &host,
                      std::unique_ptr<DriverLauncher> launcher = std::make_unique<ProcessDriverLauncher>(),
                      std::unique_ptr<CheckClock> clock = std::make_unique<SteadyCheckClock>());
    // A driver still running when the cycle goes (the window closed) is ended with its process group.
    ~TSyntaxCheckCycle();
    TSyntaxCheckCycle(const TSyntaxCheckCycle &) = delete;
    TSyntaxCheckCycle &operator=(const TSyntaxCheckCycle &) = delete;

    // The check start: writes input.j, starts the driver, starts the poll. Ignored while a check is in
    // progress, except that a request during a check of a replaced document runs as soon as that
    // check has ended. A failure shows "Error with syntax check" as the only error-list item;
    // ErrorLines stays.
    void SyntaxCheck1Click();
    // Timer1's tick: a check start like any other.
    void Timer1Timer();
    // Switches automatic checking; a check in progress goes on.
    void AutoSyntaxCheck1Click();
    // The poll tick: takes the report once a new one can be read. It is the one way a report is
    // taken, whatever prompts the look (the poll timer, or anything that notices the file change).
    void CheckSyntaxTimer();
    // The editor's document was replaced (New, Open): the last report's list and line colours go,
    // and a check still running on the old text is dropped when it ends.
    void documentReplaced();
    // Ends a running check at once, its driver with its process group, without a report.
    void abandonCheck();

    CheckPhase phase() const;
    bool checkInProgress() const { return running_.has_value(); }
    bool autoSyntaxCheck() const { return autoSyntaxCheck_; }
    // The last report taken: its lines as rewritten, and the line numbers of its error lines.
    const std::vector<std::string> &reportLines() const { return reportLines_; }
    const ErrorLines &errorLines() const { return errorLines_; }
    const std::string &programFolder() const { return programFolder_; }

private:
    struct RunningCheck {
        FileStamp reportAtStart; // what stood at output.txt before the driver started: not this check's report
        std::unique_ptr<DriverRun> driver;
        CheckClock::TimePoint startedAt;
        std::optional<CheckClock::TimePoint> driverEndSeen;
        bool documentReplaced = false; // its report belongs to a text the editor no longer holds
    };
    struct ReportRead {
        std::vector<std::string> lines;
        bool cutShort = false;
    };

    void startCheck();
    std::optional<ReportRead> newReport() const;
    void takeReport(ReportRead read, int rememberedSelection);
    void endDriverThatOverran();
    void giveUpOnSilentDriver();
    void failCheck();
    // Stops the poll; a check asked for while a dropped check ran starts now.
    void endCheck();

    std::string programFolder_;
    CheckCycleHost &host_;
    std::unique_ptr<DriverLauncher> launcher_;
    std::unique_ptr<CheckClock> clock_;

    std::optional<RunningCheck> running_;
    bool startWhenDropped_ = false;
    bool folderMissingShown_ = false;
    bool autoSyntaxCheck_ = true;
    std::vector<std::string> reportLines_;
    ErrorLines errorLines_;
};

} // namespace qm
