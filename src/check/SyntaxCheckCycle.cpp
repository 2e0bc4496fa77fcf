// The check cycle's handlers: check start, automatic checking and the poll tick.
#include "SyntaxCheckCycle.h"

#include "CheckFiles.h"
#include "ReportInterpreter.h"
#include "platform/StringList.h"

#include <exception>

namespace qm {

TSyntaxCheckCycle::TSyntaxCheckCycle(std::string programFolder, CheckCycleHost &host,
                                     std::unique_ptr<DriverLauncher> launcher, std::unique_ptr<CheckClock> clock)
    : programFolder_(std::move(programFolder)), host_(host), launcher_(std::move(launcher)), clock_(std::move(clock))
{
}

CheckPhase TSyntaxCheckCycle::phase() const
{
    if (!running_) return CheckPhase::Idle;
    return running_->driverEndSeen ? CheckPhase::DriverEnded : CheckPhase::Waiting;
}

void TSyntaxCheckCycle::SyntaxCheck1Click()
{
    if (running_) return;
    try {
        writeInputFile(programFolderFile(programFolder_, kInputFileName), host_.editorBytes());
        RunningCheck check;
        check.reportAtStart = stampOf(programFolderFile(programFolder_, kReportFileName));
        check.driver = launcher_->start(programFolder_);
        running_ = std::move(check);
        host_.setCheckSyntaxEnabled(true);
    } catch (const std::exception &) {
        // A start that fails is shown, and the cycle stays idle so that the next request tries again.
        running_.reset();
        host_.replaceErrorList({std::string(kCheckFailedText)}, -1);
    }
}

void TSyntaxCheckCycle::Timer1Timer() { SyntaxCheck1Click(); }

void TSyntaxCheckCycle::AutoSyntaxCheck1Click()
{
    autoSyntaxCheck_ = !autoSyntaxCheck_;
    host_.setAutoSyntaxCheck(autoSyntaxCheck_);
}

void TSyntaxCheckCycle::CheckSyntaxTimer()
{
    // A tick queued before the poll was stopped finds no check to poll.
    if (!running_) return;
    const int rememberedSelection = host_.errorListSelectedIndex();
    if (auto lines = newReportLines()) {
        takeReport(std::move(*lines), rememberedSelection);
        return;
    }
    giveUpOnSilentDriver();
}

std::optional<std::vector<std::string>> TSyntaxCheckCycle::newReportLines() const
{
    const std::string path = programFolderFile(programFolder_, kReportFileName);
    // The cheap look first: most ticks find the old report, or none, still standing.
    if (stampOf(path) == running_->reportAtStart) return std::nullopt;
    const auto read = readStableFile(path);
    if (!read || read->stamp == running_->reportAtStart) return std::nullopt;
    std::vector<std::string> lines = splitTextLines(read->bytes);
    if (lines.empty()) return std::nullopt;
    return lines;
}

void TSyntaxCheckCycle::takeReport(std::vector<std::string> lines, int rememberedSelection)
{
    running_.reset();
    host_.setCheckSyntaxEnabled(false);

    InterpretedReport report = interpretReport(std::move(lines));
    reportLines_ = std::move(report.reportLines);
    errorLines_.assign(std::move(report.errorLineNumbers));
    host_.replaceErrorList(report.items, selectionAfterReplace(rememberedSelection, report.items.size()));
    host_.repaintEditor();
}

void TSyntaxCheckCycle::giveUpOnSilentDriver()
{
    if (!running_->driver->hasEnded()) return;
    const CheckClock::TimePoint now = clock_->now();
    if (!running_->driverEndSeen) {
        running_->driverEndSeen = now;
        return;
    }
    if (now - *running_->driverEndSeen >= kReportGracePeriod) failCheck();
}

void TSyntaxCheckCycle::failCheck()
{
    running_.reset();
    host_.setCheckSyntaxEnabled(false);
    host_.replaceErrorList({std::string(kCheckFailedText)}, -1);
}

} // namespace qm
