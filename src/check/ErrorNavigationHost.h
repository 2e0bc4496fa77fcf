// What error colouring and error navigation need from the hosting window: the menu check mark, the error list's selection and the editor.
#pragma once

#include <optional>
#include <string>

namespace qm {

class ErrorNavigationHost {
public:
    virtual ~ErrorNavigationHost() = default;

    // Sets the check mark of the menu item "Syntax Error Highlight".
    virtual void setSyntaxErrorHighlightChecked(bool checked) = 0;
    virtual void repaintEditor() = 0;

    // The text of the error list's selected item; no value when nothing is selected.
    virtual std::optional<std::string> selectedErrorItem() const = 0;
    // The editor's number of lines (0 for an editor without lines).
    virtual int editorLineCount() const = 0;
    // Puts the caret at column 1 of the line (numbered from 1) and scrolls just far enough to show it.
    virtual void moveCaretToLineStart(int line) = 0;
    virtual void focusEditor() = 0;
};

} // namespace qm
