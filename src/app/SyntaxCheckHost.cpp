// The main window's timers, error list and editor serving the syntax check.
#include "SyntaxCheckHost.h"

#include "MainForm.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"
#include "editor/view/Windows1252.h"

#include <QAction>
#include <QListWidget>
#include <QTimer>

namespace qm {

std::string TSyntaxCheckHost::editorBytes() const
{
    return form_.EditModel().saveToBytes();
}

void TSyntaxCheckHost::setCheckSyntaxEnabled(bool enabled)
{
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
    const QList<QListWidgetItem *> selected = form_.errors->selectedItems();
    return selected.isEmpty() ? -1 : form_.errors->row(selected.first());
}

void TSyntaxCheckHost::replaceErrorList(const std::vector<std::string> &items, int selectedIndex)
{
    QListWidget &list = *form_.errors;
    list.setUpdatesEnabled(false); // one repaint for the whole report
    list.clear();
    for (const std::string &item : items)
        list.addItem(Windows1252::codec().decode(item));
    if (selectedIndex >= 0 && selectedIndex < list.count())
        list.setCurrentRow(selectedIndex);
    list.setUpdatesEnabled(true);
}

void TSyntaxCheckHost::repaintEditor()
{
    form_.Edit->viewport()->update();
}

void TSyntaxCheckHost::setSyntaxErrorHighlightChecked(bool checked)
{
    form_.SyntaxErrorHighlight1->setChecked(checked);
}

std::optional<std::string> TSyntaxCheckHost::selectedErrorItem() const
{
    const int row = errorListSelectedIndex();
    if (row < 0)
        return std::nullopt;
    return Windows1252::codec().encode(form_.errors->item(row)->text());
}

int TSyntaxCheckHost::editorLineCount() const
{
    return form_.EditModel().lineCount();
}

void TSyntaxCheckHost::moveCaretToLineStart(int line)
{
    form_.EditModel().setCaret({line, 1});
}

void TSyntaxCheckHost::focusEditor()
{
    form_.Edit->setFocus();
}

} // namespace qm
