// The editor commands that keys, menus and the coding aids run through EditorModel::execute.
#pragma once

#include <cstdint>

namespace qm {

enum class TSynEditorCommand : std::uint16_t {
    ecNone,

    // Caret movements; the ecSel... twin of each moves the same way and extends the selection.
    ecLeft, ecRight, ecUp, ecDown,
    ecWordLeft, ecWordRight,
    ecPageUp, ecPageDown, ecPageTop, ecPageBottom,
    ecLineStart, ecLineEnd,
    ecEditorTop, ecEditorBottom,
    ecSelLeft, ecSelRight, ecSelUp, ecSelDown,
    ecSelWordLeft, ecSelWordRight,
    ecSelPageUp, ecSelPageDown, ecSelPageTop, ecSelPageBottom,
    ecSelLineStart, ecSelLineEnd,
    ecSelEditorTop, ecSelEditorBottom,

    // Scrolling and modes.
    ecScrollUp, ecScrollDown,
    ecToggleMode,
    ecNormalSelect, ecColumnSelect, ecLineSelect,

    // Clipboard.
    ecCopy, ecCut, ecPaste,

    // Text changes.
    ecDeleteChar, ecDeleteLastChar,
    ecDeleteLastWord, ecDeleteWord,
    ecDeleteLine, ecDeleteEOL,
    ecLineBreak, ecInsertLine,
    ecBlockIndent, ecBlockUnindent,
    ecTab, ecShiftTab,
    ecChar, // types the character passed with the command

    // History and selection.
    ecUndo, ecRedo,
    ecSelectAll,
    ecMatchBracket,

    // Bookmarks 0 to 9: each range is contiguous, so marker n is ecGotoMarker0 + n.
    ecGotoMarker0, ecGotoMarker1, ecGotoMarker2, ecGotoMarker3, ecGotoMarker4,
    ecGotoMarker5, ecGotoMarker6, ecGotoMarker7, ecGotoMarker8, ecGotoMarker9,
    ecSetMarker0, ecSetMarker1, ecSetMarker2, ecSetMarker3, ecSetMarker4,
    ecSetMarker5, ecSetMarker6, ecSetMarker7, ecSetMarker8, ecSetMarker9,
};

constexpr TSynEditorCommand gotoMarkerCommand(int n)
{
    return static_cast<TSynEditorCommand>(static_cast<int>(TSynEditorCommand::ecGotoMarker0) + n);
}
constexpr TSynEditorCommand setMarkerCommand(int n)
{
    return static_cast<TSynEditorCommand>(static_cast<int>(TSynEditorCommand::ecSetMarker0) + n);
}

} // namespace qm
