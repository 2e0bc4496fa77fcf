// The main window's find, replace and go-to-line commands: their menu items and keys, the find bar and the jump.
#include "MainForm.h"

#include "FindBar.h"
#include "editor/search/GotoLine.h"
#include "editor/view/KeyMapping.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QMenu>

namespace qm {

namespace {

// The find keys share the Edit menu's routing: each one is shown beside its item and taken by
// routeMenuShortcut from anywhere in the window.
constexpr TShortCut kCtrlF = shortcut('F', scCtrl);
// F3 is written as F1 plus two, which relies on the function keys' virtual-key codes running in
// order.
constexpr TShortCut kF3 = shortcut(vk::F1 + 2);
constexpr TShortCut kShiftF3 = shortcut(vk::F1 + 2, scShift);
constexpr TShortCut kCtrlH = shortcut('H', scCtrl);
constexpr TShortCut kCtrlG = shortcut('G', scCtrl);

} // namespace

// Edit1 must already exist; createMainMenu calls this between Paste and the Go to Definition
// separator, so these items sit in that place.
void TMainForm::createFindMenuItems()
{
    Edit1->addSeparator();
    Find1 = addMenuItem(Edit1, "&Find...", kCtrlF, &TMainForm::Find1Click);
    FindNext1 = addMenuItem(Edit1, "Find &Next", kF3, &TMainForm::FindNext1Click);
    FindPrevious1 = addMenuItem(Edit1, "Find &Previous", kShiftF3, &TMainForm::FindPrevious1Click);
    Replace1 = addMenuItem(Edit1, "&Replace...", kCtrlH, &TMainForm::Replace1Click);
    Edit1->addSeparator();
    GotoLine1 = addMenuItem(Edit1, "&Go to Line...", kCtrlG, &TMainForm::GotoLine1Click);
}

void TMainForm::Find1Click() { findBar->open(false); }

void TMainForm::FindNext1Click() { findBar->findNext(); }

void TMainForm::FindPrevious1Click() { findBar->findPrevious(); }

void TMainForm::Replace1Click() { findBar->open(true); }

void TMainForm::GotoLine1Click()
{
    // A count below one is raised to one for the prompt only, so the range never reads 1-0; the
    // jump below still gets the editor's own count.
    const int lines = std::max(1, Edit->lineCount());
    const std::optional<std::string> answer = dialogs_.askLine(
        "Go to Line", "Go to line (1-" + std::to_string(lines) + "):", std::to_string(Edit->caretLine()));
    if (!answer) return;
    const std::optional<GotoTarget> target = parseGotoText(*answer);
    // Text that parseGotoText rejects is reported and the caret stays put; the dialog is not
    // reopened.
    if (!target) {
        dialogs_.showError("\"" + *answer + "\" is not a line number; type a line like 120 or 120:15");
        return;
    }
    JumpToPosition(gotoPosition(*target, Edit->lineCount()));
}

void TMainForm::JumpToPosition(TextPos pos)
{
    JumpTo(pos); // a place Alt+Left comes back from, like every jump
}

} // namespace qm
