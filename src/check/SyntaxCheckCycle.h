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

    // programFolder ends in a path delimiter. At construction the cycle is idle and automatic checking
    // is on; the host starts with CheckSyntax stopped, Timer1 running and "&Auto Syntax Check" checked.
    TSyntaxCheckCycle(std::string programFolder, CheckCycleHost &host,
                      std::unique_ptr<DriverLauncher> launcher = std::make_unique<ProcessDriverLauncher>(),
                      std::unique_ptr<CheckClock> clock = std::make_unique<SteadyCheckClock>());

    // The check start: writes input.j, starts the driver, starts the poll. Ignored while a check is in
    // progress. A failure shows "Error with syntax check" as the only error-list item; ErrorLines stays.
    void SyntaxCheck1Click();
    // Timer1's tick: a check start like any other.
    void Timer1Timer();
    // Switches automatic checking; a check in progress goes on.
    void AutoSyntaxCheck1Click();
    // The poll tick: takes the report once a new one can be read.
    void CheckSyntaxTimer();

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
        std::optional<CheckClock::TimePoint> driverEndSeen;
    };

    std::optional<std::vector<std::string>> newReportLines() const;
    void takeReport(std::vector<std::string> lines, int rememberedSelection);
    void giveUpOnSilentDriver();
    void failCheck();

    std::string programFolder_;
    CheckCycleHost &host_;
    std::unique_ptr<DriverLauncher> launcher_;
    std::unique_ptr<CheckClock> clock_;

    std::optional<RunningCheck> running_;
    bool autoSyntaxCheck_ = true;
    std::vector<std::string> reportLines_;
    ErrorLines errorLines_;
};

} // namespace qm
