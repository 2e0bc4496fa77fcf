// The check cycle's handlers: check start, automatic checking and the poll tick.
#include "SyntaxCheckCycle.h"

#include "CheckFiles.h"
#include "ReportInterpreter.h"
#include "platform/StringList.h"

#include <exception>

namespace qm {

namespace {

constexpr std::string_view kNoProgramFolderText = "The program folder cannot be found: no syntax check runs";

} // namespace

TSyntaxCheckCycle::TSyntaxCheckCycle(std::string programFolder, CheckCycleHost &host,
                                     std::unique_ptr<DriverLauncher> launcher, std::unique_ptr<CheckClock> clock)
    : programFolder_(std::move(programFolder)), host_(host), launcher_(std::move(launcher)), clock_(std::move(clock))
{
}

TSyntaxCheckCycle::~TSyntaxCheckCycle()
{
    if (running_) running_->driver->terminate();
}

CheckPhase TSyntaxCheckCycle::phase() const
{
    if (!running_) return CheckPhase::Idle;
    return running_->driverEndSeen ? CheckPhase::DriverEnded : CheckPhase::Waiting;
}

void TSyntaxCheckCycle::SyntaxCheck1Click()
{
    if (running_) {
        // The text a dropped check was made from is gone; the new text gets its check right after.
        if (running_->documentReplaced) startWhenDropped_ = true;
        return;
    }
    if (programFolder_.empty()) {
        // Without the folder there is nowhere safe to write input.j or to find the driver.
        if (!folderMissingShown_) host_.replaceErrorList({std::string(kNoProgramFolderText)}, -1);
        folderMissingShown_ = true;
        return;
    }
    startCheck();
}

void TSyntaxCheckCycle::startCheck()
{
    try {
        writeInputFile(programFolderFile(programFolder_, kInputFileName), host_.editorBytes());
        RunningCheck check;
        check.reportAtStart = stampOf(programFolderFile(programFolder_, kReportFileName));
        check.startedAt = clock_->now();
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
    if (auto read = newReport()) {
        if (running_->documentReplaced)
            endCheck(); // made from the old text: dropped unread
        else
            takeReport(std::move(*read), rememberedSelection);
        return;
    }
    if (clock_->now() - running_->startedAt >= kDriverTimeLimit && !running_->driver->hasEnded()) {
        endDriverThatOverran();
        return;
    }
    giveUpOnSilentDriver();
}

void TSyntaxCheckCycle::documentReplaced()
{
    reportLines_.clear();
    errorLines_.assign({});
    host_.replaceErrorList({}, -1);
    host_.repaintEditor();
    if (running_) running_->documentReplaced = true;
}

void TSyntaxCheckCycle::abandonCheck()
{
    if (!running_) return;
    running_->driver->terminate();
    running_.reset();
    startWhenDropped_ = false;
    host_.setCheckSyntaxEnabled(false);
}

std::optional<TSyntaxCheckCycle::ReportRead> TSyntaxCheckCycle::newReport() const
{
    const std::string path = programFolderFile(programFolder_, kReportFileName);
    // The cheap look first: most ticks find the old report, or none, still standing.
    if (stampOf(path) == running_->reportAtStart) return std::nullopt;
    auto read = readStableFile(path, kReportReadLimit);
    if (!read || read->stamp == running_->reportAtStart) return std::nullopt;
    std::vector<std::string> lines = splitTextLines(read->bytes);
    // A report cut at the limit ends inside a line, which is not listed half.
    if (read->cutShort && !lines.empty() && read->bytes.back() != '\n' && read->bytes.back() != '\r') lines.pop_back();
    read->bytes = {};
    if (lines.empty()) return std::nullopt;
    return ReportRead{std::move(lines), read->cutShort};
}

void TSyntaxCheckCycle::takeReport(ReportRead read, int rememberedSelection)
{
    running_.reset();
    host_.setCheckSyntaxEnabled(false);

    InterpretedReport report = interpretReport(std::move(read.lines), read.cutShort);
    reportLines_ = std::move(report.reportLines);
    errorLines_.assign(std::move(report.errorLineNumbers));
    host_.replaceErrorList(report.items, selectionAfterReplace(rememberedSelection, report.items.size()));
    host_.repaintEditor();
}

void TSyntaxCheckCycle::endDriverThatOverran()
{
    running_->driver->terminate();
    failCheck();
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
    // A failed check of a replaced document is dropped as its report would have been.
    const bool show = !running_->documentReplaced;
    endCheck();
    if (show) host_.replaceErrorList({std::string(kCheckFailedText)}, -1);
}

void TSyntaxCheckCycle::endCheck()
{
    running_.reset();
    host_.setCheckSyntaxEnabled(false);
    if (startWhenDropped_) {
        startWhenDropped_ = false;
        startCheck();
    }
}

} // namespace qm
