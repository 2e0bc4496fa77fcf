// The document commands: the three naming states, the unsaved-changes question, New, Open, Save, Save as, closing and the clipboard.
#pragma once

#include "editor/model/TextEncoding.h"
#include "maps/MapScript.h"
#include "platform/Dialogs.h"

#include <functional>
#include <string>

namespace qm {

class EditorModel;

// Works on the editor's model and talks to the user only through Dialogs, so every path runs
// without a person. Errors (a file that cannot be opened or created, a clipboard that refuses) are
// not caught here: they stop the command and reach the error box.
//
// FileName is "Untitled" while the document has no file, the chosen full path once it has one,
// and empty only when the start-up set-up failed before naming the document.
class DocumentCommands {
public:
    struct Hooks {
        // Shows the window caption and the editor bar caption of the title rule.
        std::function<void(const std::string &windowCaption, const std::string &editorBarCaption)> showTitle;
        // Starts a syntax check and returns without waiting for its report.
        std::function<void()> startSyntaxCheck;
        // Told when New or Open has replaced the text: what was found in the old text no longer applies.
        std::function<void()> documentReplaced;
    };

    DocumentCommands(EditorModel &editor, Dialogs &dialogs, Hooks hooks);

    const std::string &fileName() const { return fileName_; }

    // The last steps of the start-up set-up: FileName "Untitled", the flag cleared, the title rule.
    void nameUntitled();

    // The unsaved-changes question; asks nothing when the document is unmodified, and a Yes saves
    // as Save does. Returns false only when the user answered Yes and then cancelled the save
    // dialog: the command that asked then stops, so the changes the user wanted kept are not lost.
    bool askFile();

    void newDocument();
    void open();
    // Open without the dialog: a file named on the command line or dropped on the window. Asks about
    // unsaved changes first; a file that cannot be read leaves everything as it was (EFileError).
    void openFile(const std::string &path);
    // Writes to FileName, or through the save dialog while the document is untitled. Returns false
    // when that dialog was cancelled.
    bool save();
    void saveAs();
    // Whether the window may close: asks about unsaved changes first.
    bool closeQuery();
    // Reads the document's file again, its bytes shown in the given encoding (for a file detected the
    // wrong way), after the unsaved-changes question. Nothing happens while the document has no file;
    // a file that is not valid UTF-8 cannot be reopened as UTF-8 (EFileError, the document stays).
    void reopenAs(TextEncoding encoding);

    // The clipboard commands act on the editor whichever control has the focus.
    void cut();
    void copy();
    void paste();

    void applyTitleRule();

private:
    void tellDocumentReplaced();
    // The write, then FileName := path, the flag cleared and the title rule; on failure nothing changes.
    void saveThroughDialogAs(const std::string &path);
    // Steps 3 to 7 of Open: load, name, clear the flag, title, check.
    void load(const std::string &path);

    EditorModel &editor_;
    Dialogs &dialogs_;
    Hooks hooks_;
    std::string fileName_;
    // Where the document's bytes come from and go to: the file FileName names, or a map's script.
    maps::ScriptSource source_;
};

} // namespace qm
