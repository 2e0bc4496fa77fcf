// TSynAutoComplete: joining the editor's keys and running the command on its document.
#include "editor/completion/SynAutoComplete.h"

#include "editor/view/SynEdit.h"

namespace qm {

TSynAutoComplete::TSynAutoComplete(QObject *parent) : QObject(parent) {}

TSynAutoComplete::~TSynAutoComplete() { SetEditor(nullptr); }

void TSynAutoComplete::SetEditor(TSynEdit *editor)
{
    if (editor == editor_) return;
    if (editor_) editor_->leaveKeyDown(keyDownTicket_);
    editor_ = editor;
    if (editor_) keyDownTicket_ = editor_->joinKeyDown([this](const EditorKey &key) { return editorKeyDown(key); });
}

bool TSynAutoComplete::editorKeyDown(const EditorKey &key)
{
    // A read-only editor gets no completion: the key goes on to the editor untouched.
    if (command_.ShortCut == scNone || key.shortcut != command_.ShortCut || !editor_ || editor_->ReadOnly()) return false;
    Execute();
    return true;
}

void TSynAutoComplete::Execute()
{
    if (editor_) command_.execute(editor_->model());
}

} // namespace qm
