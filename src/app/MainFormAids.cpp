// The main window's coding aids: the function browser's filter and insert, the Insert menu, the completion components, Tidy Code.
#include "MainForm.h"

#include "aids/CompletionSetup.h"
#include "aids/EditorInsertions.h"
#include "aids/FunctionBrowser.h"
#include "aids/TypedQuery.h"
#include "aids/TidyCommand.h"
#include "editor/completion/SynAutoComplete.h"
#include "editor/completion/SynCompletionProposal.h"
#include "editor/view/SynEdit.h"
#include "editor/view/Windows1252.h"

#include <QListWidget>
#include <QLineEdit>
#include <QStringList>

namespace qm {

void TMainForm::createCompletion()
{
    SynCompletionProposal1 = new TSynCompletionProposal(this);
    SynAutoComplete1 = new TSynAutoComplete(this);
    setUpJassCompletion(SynCompletionProposal1->list(), SynAutoComplete1->command());
    SynCompletionProposal1->list().ShortCut = shortcut(vk::Space, scCtrl); // 16416
    SynAutoComplete1->command().ShortCut = shortcut(vk::Space, scShift);   // 8224
    SynCompletionProposal1->SetEditor(Edit);
    SynAutoComplete1->SetEditor(Edit);
}

void TMainForm::fncsearchChange()
{
    // The list holds bytes shown as the editor shows them; the search box's text is compared the same way.
    const std::string searchText = Windows1252::codec().encode(fncsearch->text());
    QStringList shown;
    for (const std::string &entry : filterFunctionBrowser(FunctionList, searchText, builtinApiIndex()))
        shown.append(Windows1252::codec().decode(entry));
    // Emptied and refilled in one go, so the list redraws once and nothing is left selected.
    fnc->setUpdatesEnabled(false);
    fnc->clear();
    fnc->addItems(shown);
    fnc->setUpdatesEnabled(true);
}

void TMainForm::fncDblClick()
{
    const QList<QListWidgetItem *> selected = fnc->selectedItems();
    if (selected.isEmpty())
        return;
    // The focus stays in the list, so further entries can be inserted one after another.
    insertCall(EditModel(), Windows1252::codec().encode(selected.front()->text()));
}

void TMainForm::Function1Click()
{
    insertTemplate(EditModel(), CodeTemplate::Function);
}

void TMainForm::Loop1Click()
{
    insertTemplate(EditModel(), CodeTemplate::Loop);
}

void TMainForm::If1Click()
{
    insertTemplate(EditModel(), CodeTemplate::If);
}

void TMainForm::ManyIfs1Click()
{
    const std::optional<std::string> answer = dialogs_.askLine("Number if IF's", "", "");
    if (!answer)
        return; // cancelled: nothing changes
    insertManyIfs(EditModel(), *answer);
}

void TMainForm::idyCode1Click()
{
    // The check before applying should never refuse; when it does, the script is safer untouched.
    if (tidyCode(EditModel()) == TidyOutcome::Refused)
        dialogs_.showError("Tidy Code could not safely tidy this script, so it was left as it was");
}

} // namespace qm
