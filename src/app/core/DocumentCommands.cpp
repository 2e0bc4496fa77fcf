// The document commands over the editor model.
#include "DocumentCommands.h"

#include "DocumentSource.h"
#include "TitleRule.h"
#include "editor/model/EditorModel.h"

namespace qm {

DocumentCommands::DocumentCommands(EditorModel &editor, Dialogs &dialogs, Hooks hooks)
    : editor_(editor), dialogs_(dialogs), hooks_(std::move(hooks))
{
}

void DocumentCommands::nameUntitled()
{
    fileName_ = kUntitled;
    source_ = maps::plainScriptSource(fileName_);
    editor_.setModified(false);
    applyTitleRule();
}

bool DocumentCommands::askFile()
{
    if (!editor_.modified())
        return true;
    if (!dialogs_.askYesNo(saveChangesQuestion(fileName_)))
        return true;
    return save();
}

void DocumentCommands::newDocument()
{
    if (!askFile())
        return;
    editor_.clear();
    fileName_ = kUntitled;
    source_ = maps::plainScriptSource(fileName_);
    editor_.setModified(false);
    applyTitleRule();
    tellDocumentReplaced();
}

void DocumentCommands::open()
{
    if (!askFile())
        return;
    const auto path = dialogs_.chooseFileToOpen();
    if (!path)
        return;
    load(*path);
}

void DocumentCommands::openFile(const std::string &path)
{
    if (!askFile())
        return;
    load(path);
}

void DocumentCommands::load(const std::string &path)
{
    // The model reads the whole file before it replaces anything, so a failure leaves the document as it was.
    source_ = loadDocument(editor_, path);
    fileName_ = source_.path;
    editor_.setModified(false);
    applyTitleRule();
    tellDocumentReplaced();
    hooks_.startSyntaxCheck();
}

bool DocumentCommands::save()
{
    if (fileName_ != kUntitled) {
        if (maps::changedOnDisk(source_) && !dialogs_.askYesNo(mapChangedQuestion(fileName_)))
            return false;
        storeDocument(editor_, source_);
        editor_.setModified(false);
        return true;
    }
    const auto path = dialogs_.chooseFileToSave();
    if (!path)
        return false;
    saveThroughDialogAs(*path);
    hooks_.startSyntaxCheck();
    return true;
}

void DocumentCommands::saveAs()
{
    if (const auto path = dialogs_.chooseFileToSave())
        saveThroughDialogAs(*path);
}

void DocumentCommands::saveThroughDialogAs(const std::string &path)
{
    // The document takes the new name only once the file (or map) holds its text: a failed write
    // leaves the name, the captions and the flag as they were, and a later Save goes to the old file.
    source_ = storeDocumentAs(editor_, source_, path);
    fileName_ = path;
    editor_.setModified(false);
    applyTitleRule();
}

void DocumentCommands::reopenAs(TextEncoding encoding)
{
    if (fileName_ == kUntitled || fileName_.empty())
        return;
    if (!askFile())
        return;
    editor_.loadFromFile(fileName_, EditorModel::kFileChunkBytes, encoding);
    editor_.setModified(false);
    applyTitleRule();
}

bool DocumentCommands::closeQuery()
{
    return askFile();
}

void DocumentCommands::cut()
{
    editor_.execute(TSynEditorCommand::ecCut);
}

void DocumentCommands::copy()
{
    editor_.execute(TSynEditorCommand::ecCopy);
}

void DocumentCommands::paste()
{
    editor_.execute(TSynEditorCommand::ecPaste);
}

void DocumentCommands::tellDocumentReplaced()
{
    if (hooks_.documentReplaced)
        hooks_.documentReplaced();
}

void DocumentCommands::applyTitleRule()
{
    hooks_.showTitle(windowCaption(fileName_), editorBarCaption(fileName_));
}

} // namespace qm
