// The main window's timers, error list and editor serving the syntax check.
#include "SyntaxCheckHost.h"

#include "ErrorList.h"
#include "MainForm.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QTimer>

namespace qm {

std::string TSyntaxCheckHost::editorBytes() const
{
    // Taken from the model rather than the view, so the checker reads the same bytes, with the
    // same line breaks, that a Save would write.
    return form_.EditModel().saveToBytes();
}

void TSyntaxCheckHost::setCheckSyntaxEnabled(bool enabled)
{
    // QTimer::start on a running timer restarts it, so enabling again pushes the next poll a full
    // interval away.
    if (enabled)
        form_.CheckSyntax->start();
    else
        form_.CheckSyntax->stop();
}

void TSyntaxCheckHost::setAutoSyntaxCheck(bool enabled)
{
    form_.AutoSyntaxCheck1->setChecked(enabled);
    if (enabled)
        form_.Timer1->start(); // a fresh five-second interval from now
    else
        form_.Timer1->stop();
}

int TSyntaxCheckHost::errorListSelectedIndex() const
{
    return form_.errors->selectedRow();
}

void TSyntaxCheckHost::replaceErrorList(const std::vector<std::string> &items, int selectedIndex)
{
    form_.errors->setLines(items, selectedIndex);
}

void TSyntaxCheckHost::repaintEditor()
{
    // update() only schedules a paint of the viewport, where the text is drawn; the special-line
    // colours are read from ErrorLines at that paint.
    form_.Edit->viewport()->update();
}

void TSyntaxCheckHost::setSyntaxErrorHighlightChecked(bool checked)
{
    form_.SyntaxErrorHighlight1->setChecked(checked);
}

std::optional<std::string> TSyntaxCheckHost::selectedErrorItem() const
{
    const int row = errorListSelectedIndex();
    // Any negative row means no selection, which yields no item rather than an empty string, so a
    // caller can tell the two apart.
    if (row < 0)
        return std::nullopt;
    return form_.errors->itemBytes(row);
}

int TSyntaxCheckHost::editorLineCount() const
{
    return form_.EditModel().lineCount();
}

void TSyntaxCheckHost::moveCaretToLineStart(int line)
{
    // Column 1 is the first column in the model's caret position, so the caret lands at the start
    // of the line.
    form_.EditModel().setCaret({line, 1});
}

void TSyntaxCheckHost::focusEditor()
{
    form_.Edit->setFocus();
}

} // namespace qm
