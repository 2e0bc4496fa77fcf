// The main window's navigation: the document index, the Outline page, go to definition, and back and forward.
#include "MainForm.h"

#include "editor/model/TextPos.h"

#include "DocumentIndexer.h"
#include "HistoryFollower.h"
#include "OutlinePage.h"
#include "aids/GameLibraryIndex.h"
#include "aids/NavigationHistory.h"
#include "check/ErrorNavigation.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"
#include "editor/view/Windows1252.h"

#include <QToolTip>

namespace qm {

// Order matters: the follower is built over *history_, so history_ must exist first. The Outline
// and Ctrl+click are wired last, because their handlers reach both the index and the history.
void TMainForm::createNavigation()
{
    history_ = std::make_unique<NavigationHistory>();
    historyFollower_ = std::make_unique<HistoryFollower>(EditModel(), *history_);
    indexer_ = std::make_unique<DocumentIndexer>(EditModel(), gameLibraryIndex());
    Outline->setIndex(indexer_->index());
    // The Outline gets the index that exists now, and every later one through indexChanged, so it
    // never waits for the first re-index.
    connect(indexer_.get(), &DocumentIndexer::indexChanged, this, [this] { Outline->setIndex(indexer_->index()); });
    connect(Outline, &OutlinePage::declarationActivated, this, [this](int line, int column) {
        JumpTo({line, column});
    });
    Edit->OnCtrlClick = [this](TextPos at) { GoToDefinitionAt(at); };
}

void TMainForm::RecordJump(TextPos from, TextPos to)
{
    history_->recordJump(from, to);
}

void TMainForm::JumpTo(TextPos to)
{
    // The start point is read before the caret moves; reading it after setCaretPos would record a
    // jump from the target to itself.
    const TextPos from = Edit->caretPos();
    Edit->setCaretPos(to);
    RecordJump(from, Edit->caretPos()); // the place the caret took, after clamping
    Edit->setFocus();
}

// Takes the name under the given column and resolves it at that line and column, so the result
// depends on where the name stands. Nothing happens when no name is there or nothing resolves. A
// library declaration only shows a tool tip; a script declaration is jumped to through JumpTo,
// which records history.
void TMainForm::GoToDefinitionAt(TextPos at)
{
    const auto index = indexer_->index();
    const std::string_view lineText = Edit->lineText(at.line);
    const std::optional<jass::NameSpan> name = jass::nameAt(lineText, static_cast<std::uint32_t>(at.column));
    if (!name)
        return;
    const jass::Definition found = index->resolve(name->text, static_cast<std::uint32_t>(at.line), name->column);
    if (!found)
        return;
    if (found.inLibrary) {
        // The tool tip starts one line height below the name's first cell, mapped from viewport to
        // screen coordinates.
        const QPoint below = Edit->pixelOf({at.line, static_cast<int>(name->column)}) + QPoint(0, Edit->lineHeight());
        QToolTip::showText(Edit->viewport()->mapToGlobal(below),
                           Windows1252::codec().decode(describeLibraryDeclaration(*found.declaration)), Edit);
        return;
    }
    JumpTo({static_cast<int>(found.declaration->line), static_cast<int>(found.declaration->column)});
}

void TMainForm::GoToDefinition1Click()
{
    GoToDefinitionAt(Edit->caretPos());
}

void TMainForm::Back1Click()
{
    // Back and Forward set the caret directly rather than through JumpTo, so stepping through
    // history records no new jump.
    if (const std::optional<TextPos> place = history_->back(Edit->caretPos())) {
        Edit->setCaretPos(*place);
        Edit->setFocus();
    }
}

void TMainForm::Forward1Click()
{
    if (const std::optional<TextPos> place = history_->forward(Edit->caretPos())) {
        Edit->setCaretPos(*place);
        Edit->setFocus();
    }
}

} // namespace qm
