// The coding aids' insertions through the editor text replacement.
#include "aids/EditorInsertions.h"

#include "aids/FunctionBrowser.h"
#include "editor/model/EditorModel.h"

namespace qm {

// The call text is built from the current selection plus the entry, so replacing the selection
// with it keeps the selected text and puts the call after it.
void insertCall(EditorModel &editor, std::string_view entry)
{
    editor.replaceSelection(callInsertText(editor.selectedText(), entry));
}

void insertTemplate(EditorModel &editor, CodeTemplate which)
{
    editor.replaceSelection(templateInsertText(editor.selectedText(), which));
}

// Nothing reaches the editor when manyIfsInsertText gives none, so a cancelled or out-of-range
// answer leaves the document and its undo history as they were.
bool insertManyIfs(EditorModel &editor, std::optional<std::string_view> answer)
{
    const std::optional<std::string> text = manyIfsInsertText(editor.selectedText(), answer);
    if (!text) return false;
    editor.replaceSelection(*text);
    return true;
}

} // namespace qm
