// The main window's help with names: declaration tooltips, signature help, the browser's tooltips, the patch report.
#include "MainForm.h"

#include "DeclarationHtml.h"
#include "DocumentIndexer.h"
#include "HoverTips.h"
#include "SignatureHelp.h"
#include "aids/ApiIndex.h"
#include "aids/DeclarationLookup.h"
#include "aids/ScriptDeclarations.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"
#include "editor/view/Windows1252.h"
#include "jass/PatchNeeds.h"
#include "jass/PatchTable.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

namespace qm {

namespace {

// Shows the declaration of the name at the caret, the keyboard's way to the hover tooltip.
constexpr TShortCut kDeclarationKey = shortcut('Q', scCtrl); // letters are their own virtual-key codes

} // namespace

void TMainForm::createNameHelp()
{
    libraryDeclarations_ = std::make_unique<LibraryDeclarations>(builtinApiIndex(), jass::builtinPatches());
    // The script's own names come first, from the latest finished index: a lookup never waits for a
    // build, so a name typed in the last moments is found once the next build is in.
    scriptDeclarations_ = std::make_unique<ScriptDeclarations>(
        [this]() -> std::shared_ptr<const jass::ScriptIndex> { return indexer_ ? indexer_->index() : nullptr; });
    declarations_ = std::make_unique<ChainedDeclarations>();
    declarations_->add(scriptDeclarations_.get());
    declarations_->add(libraryDeclarations_.get());
    hoverTips_ = new HoverTips(Edit, *declarations_, this);
    signatureHelp_ = new SignatureHelp(Edit, *declarations_, this);
    Edit->joinKeyDown([this](const EditorKey &key) {
        if (key.shortcut != kDeclarationKey) return false;
        hoverTips_->showAtCaret();
        return true;
    });
}

bool TMainForm::showFunctionListTip(QEvent *event)
{
    const auto *help = static_cast<QHelpEvent *>(event);
    const QListWidgetItem *item = fnc->itemAt(help->pos());
    const std::optional<DeclarationInfo> info =
        item ? declarations_->find(Windows1252::codec().encode(item->text()), {1, 1}) : std::nullopt;
    if (!info) {
        QToolTip::hideText();
        return true; // a name the table does not know shows no tooltip
    }
    QToolTip::showText(help->globalPos(), hoverHtml(*info, Edit->highlighter()), fnc->viewport(), fnc->visualItemRect(item));
    return true;
}

std::string TMainForm::GamePatchReportText()
{
    const EditorModel &model = EditModel();
    std::string script;
    std::size_t size = 0;
    for (int line = 1; line <= model.lineCount(); ++line) size += model.line(line).size() + 1;
    script.reserve(size);
    for (int line = 1; line <= model.lineCount(); ++line) {
        script += model.line(line);
        script += '\n';
    }
    return jass::scriptPatchReport(std::move(script));
}

void TMainForm::GamePatchReport1Click()
{
    dialogs_.showInformation("Game Patch Report", GamePatchReportText());
}

} // namespace qm
