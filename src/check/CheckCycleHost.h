// What the check cycle needs from the window that hosts it: the editor's bytes, the two timers, the error list and the editor's repaint.
#pragma once

#include <string>
#include <vector>

namespace qm {

class CheckCycleHost {
public:
    virtual ~CheckCycleHost() = default;

    // The editor's lines as the document would be saved: each line followed by the document's line
    // break (LF when the last file read had no CR, otherwise CR LF); empty for an editor without lines.
    virtual std::string editorBytes() const = 0;

    // Starts (true) or stops (false) the 500 ms poll timer CheckSyntax, whose tick calls CheckSyntaxTimer.
    virtual void setCheckSyntaxEnabled(bool enabled) = 0;

    // Sets the check mark of "&Auto Syntax Check" and Timer1's enabled state to the value; switching
    // on starts a fresh 5000 ms interval at once.
    virtual void setAutoSyntaxCheck(bool enabled) = 0;

    // The error list's selected index, -1 when nothing is selected.
    virtual int errorListSelectedIndex() const = 0;

    // Replaces the error list's items inside one update, so it is drawn once, then selects the index
    // (-1: nothing selected).
    virtual void replaceErrorList(const std::vector<std::string> &items, int selectedIndex) = 0;

    // Repaints the editor, whose special-line colours follow the cycle's ErrorLines.
    virtual void repaintEditor() = 0;
};

} // namespace qm
