// The main window's side of the syntax check: its timers, error list and editor serve the check cycle and the error navigation.
#include "MainForm.h"

#include "ReportWatcher.h"
#include "SyntaxCheckHost.h"
#include "check/ErrorNavigation.h"
#include "check/SyntaxCheckCycle.h"
#include "editor/model/EditorModel.h"
#include "editor/model/TextPos.h"

namespace qm {

void TMainForm::createSyntaxCheck()
{
    checkHost_ = std::make_unique<TSyntaxCheckHost>(*this);
    checkCycle_ = std::make_unique<TSyntaxCheckCycle>(programFolder_, *checkHost_);
    errorNavigation_ = std::make_unique<TErrorNavigation>(checkCycle_->errorLines(), *checkHost_);
    // A report renamed into place is taken at once, through the poll handler and its rules; the
    // 500 ms poll stays for folders that cannot be watched and for drivers that end without a report.
    reportWatcher_ = new ReportWatcher(programFolder_, this);
    connect(reportWatcher_, &ReportWatcher::folderChanged, this, [this] {
        if (checkCycle_->checkInProgress()) CheckSyntaxTimer();
    });
}

const std::vector<std::string> &TMainForm::ReportLines() const
{
    return checkCycle_->reportLines();
}

const ErrorLines &TMainForm::ErrorLines() const
{
    return checkCycle_->errorLines();
}

void TMainForm::SyntaxCheck1Click()
{
    checkCycle_->SyntaxCheck1Click();
}

void TMainForm::AutoSyntaxCheck1Click()
{
    checkCycle_->AutoSyntaxCheck1Click();
}

void TMainForm::Timer1Timer()
{
    checkCycle_->Timer1Timer();
}

void TMainForm::CheckSyntaxTimer()
{
    checkCycle_->CheckSyntaxTimer();
}

void TMainForm::SyntaxErrorHighlight1Click()
{
    errorNavigation_->SyntaxErrorHighlight1Click();
}

void TMainForm::errorsDblClick()
{
    // An error jump is a place to come back to with Back.
    const TextPos from = EditModel().caret();
    errorNavigation_->errorsDblClick();
    if (EditModel().caret() != from)
        RecordJump(from, EditModel().caret());
}

void TMainForm::EditSpecialLineColors(int line, bool &Special, TColor &FG, TColor &BG)
{
    errorNavigation_->EditSpecialLineColors(line, Special, FG, BG);
}

} // namespace qm
