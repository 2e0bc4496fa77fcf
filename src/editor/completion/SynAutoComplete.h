// TSynAutoComplete: the auto-complete command that an editor runs with its shortcut.
#pragma once

#include "editor/completion/AutoCompleteModel.h"
#include "editor/view/SynEdit.h"

#include <QObject>
#include <QPointer>

namespace qm {

// Joins the served editor's key-down hooks next to any joined before it. Its shortcut counts only
// with exactly the shortcut's Shift, Ctrl and Alt and only while the editor is writable; then it is
// always consumed, whether the word before the caret is a key or not: the editor neither runs a
// command for it nor types its character.
class TSynAutoComplete : public QObject {
    Q_OBJECT

public:
    explicit TSynAutoComplete(QObject *parent = nullptr);
    ~TSynAutoComplete() override;

    // The settings: AutoCompleteList, ShortCut, EndOfTokenChr.
    AutoCompleteModel &command() { return command_; }
    const AutoCompleteModel &command() const { return command_; }

    TSynEdit *Editor() const { return editor_; }
    // Leaves the hooks of the editor served so far and joins those of `editor` (none: serves none).
    void SetEditor(TSynEdit *editor);

    // What the shortcut does: puts the template of the word before the caret in the word's place,
    // as one undo step; a word that is no key is left alone.
    void Execute();

private:
    bool editorKeyDown(const EditorKey &key);

    AutoCompleteModel command_;
    QPointer<TSynEdit> editor_;
    int keyDownTicket_ = 0;
};

} // namespace qm
