// TSynCompletionProposal: the completion list component that an editor opens with its shortcut.
#pragma once

#include "editor/completion/CompletionListWindow.h"
#include "editor/completion/CompletionProposalModel.h"
#include "editor/view/SynEdit.h"

#include <QObject>
#include <QPointer>

namespace qm {

// Joins the served editor's key-down hooks next to any joined before it. Its shortcut counts only
// with exactly the shortcut's Shift, Ctrl and Alt and only while the editor is writable; then it is
// consumed: the editor neither runs a command for it nor types its character. The list window is made at the first opening and kept, so the
// highlight carries over from one opening to the next.
class TSynCompletionProposal : public QObject {
    Q_OBJECT

public:
    explicit TSynCompletionProposal(QObject *parent = nullptr);
    ~TSynCompletionProposal() override;

    // The settings (ItemList, Position, NbLinesInWindow, ClSelect, AnsiStrings, Width, ShortCut,
    // EndOfTokenChr) and the session they run.
    CompletionProposalModel &list() { return list_; }
    const CompletionProposalModel &list() const { return list_; }

    TSynEdit *Editor() const { return editor_; }
    // Leaves the hooks of the editor served so far and joins those of `editor` (none: serves none).
    void SetEditor(TSynEdit *editor);

    // What the shortcut does: opens the list for the word before the caret, under the caret.
    void Execute();

    // The list window; none before the first opening.
    CompletionListWindow *Form() const { return form_; }

private:
    bool editorKeyDown(const EditorKey &key);

    CompletionProposalModel list_;
    QPointer<TSynEdit> editor_;
    int keyDownTicket_ = 0;
    QPointer<CompletionListWindow> form_; // a child window of the editor
};

} // namespace qm
