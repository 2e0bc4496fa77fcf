// Error colouring and the jump from the error list to the editor.
#include "ErrorNavigation.h"

#include "ReportInterpreter.h"

#include <algorithm>

namespace qm {

std::optional<int> errorJumpLine(std::string_view item, int editorLineCount)
{
    if (!isErrorLine(item)) return std::nullopt;
    return std::clamp(errorLineNumber(item), 1, std::max(1, editorLineCount));
}

TErrorNavigation::TErrorNavigation(const ErrorLines &errorLines, ErrorNavigationHost &host)
    : errorLines_(errorLines), host_(host)
{
}

void TErrorNavigation::EditSpecialLineColors(int line, bool &special, TColor &foreground, TColor &background) const
{
    // An early return leaves all three outputs as the editor passed them, so unreported lines keep
    // their normal colours.
    if (!highlight_ || !errorLines_.contains(line)) return;
    background = kErrorLineBackground;
    foreground = kErrorLineForeground;
    special = true;
}

void TErrorNavigation::SyntaxErrorHighlight1Click()
{
    highlight_ = !highlight_;
    // The check mark is updated before the repaint, so the repaint already paints with the new
    // flag.
    host_.setSyntaxErrorHighlightChecked(highlight_);
    host_.repaintEditor();
}

void TErrorNavigation::errorsDblClick()
{
    const std::optional<std::string> item = host_.selectedErrorItem();
    // Nothing happens when no item is selected, or when the item is not an error line, such as the
    // summary line.
    if (!item) return;
    const std::optional<int> line = errorJumpLine(*item, host_.editorLineCount());
    if (!line) return;
    host_.moveCaretToLineStart(*line);
    host_.focusEditor();
}

} // namespace qm
