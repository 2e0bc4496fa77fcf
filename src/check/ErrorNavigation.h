// TErrorNavigation: paints reported lines in the error colours while switched on, and jumps to a reported line on double-click.
#pragma once

#include "ErrorLines.h"
#include "ErrorNavigationHost.h"
#include "platform/Colors.h"

#include <optional>
#include <string_view>

namespace qm {

constexpr TColor kErrorLineForeground = 170;      // dark red
constexpr TColor kErrorLineBackground = 13487588; // pale red

// The editor line a double-click on an error-list item leads to: its reported number kept inside the
// editor's lines (an editor without lines still has line 1); no value for an item that is no error line.
std::optional<int> errorJumpLine(std::string_view item, int editorLineCount);

class TErrorNavigation {
public:
    // Reads errorLines (owned by the check cycle, which outlives this object) at every paint.
    // The colouring starts switched on, like the menu item's check mark.
    TErrorNavigation(const ErrorLines &errorLines, ErrorNavigationHost &host);

    // The editor's special-line-colours event for one painted line: a reported line gets the error
    // colours while the colouring is on; otherwise nothing is touched.
    void EditSpecialLineColors(int line, bool &special, TColor &foreground, TColor &background) const;
    // Switches the colouring and repaints the editor; ErrorLines stays, so switching back restores it.
    void SyntaxErrorHighlight1Click();
    // Moves the caret to the start of the selected error line's editor line and focuses the editor.
    void errorsDblClick();

    bool syntaxErrorHighlight() const { return highlight_; }

private:
    const ErrorLines &errorLines_;
    ErrorNavigationHost &host_;
    bool highlight_ = true;
};

} // namespace qm
