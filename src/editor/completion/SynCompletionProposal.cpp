// TSynCompletionProposal: joining the editor's keys and opening the list window.
#include "editor/completion/SynCompletionProposal.h"

#include "editor/completion/CompletionListWindow.h"
#include "editor/view/SynEdit.h"

namespace qm {

TSynCompletionProposal::TSynCompletionProposal(QObject *parent) : QObject(parent) {}

TSynCompletionProposal::~TSynCompletionProposal() { SetEditor(nullptr); }

void TSynCompletionProposal::SetEditor(TSynEdit *editor)
{
    if (editor == editor_) return;
    // The window draws this list over the old editor's document: it goes with the old editor.
    delete form_;
    if (editor_) editor_->leaveKeyDown(keyDownTicket_);
    editor_ = editor;
    if (editor_) keyDownTicket_ = editor_->joinKeyDown([this](const EditorKey &key) { return editorKeyDown(key); });
}

bool TSynCompletionProposal::editorKeyDown(const EditorKey &key)
{
    // A read-only editor gets no completion: the key goes on to the editor untouched.
    if (list_.ShortCut == scNone || key.shortcut != list_.ShortCut || !editor_ || editor_->ReadOnly()) return false;
    Execute();
    return true;
}

void TSynCompletionProposal::Execute()
{
    if (!editor_) return;
    if (!form_) form_ = new CompletionListWindow(list_, *editor_);
    list_.open(editor_->model());
    form_->showUnderCaret();
}

} // namespace qm
