// The editor control's look and view options, with the values the main window's editor uses.
#pragma once

#include "platform/Colors.h"

namespace qm {

enum class TSynEditCaretType { ctVerticalLine, ctBlock };

struct TSynEditSettings {
    TColor FontColor = clGray;      // the editor font's colour: text whose attribute has no colour of its own
    TColor Color = clWindow;        // the text area's background
    TColor SelectedBackground = clHighlight;
    TColor SelectedForeground = clHighlightText;

    TColor GutterColor = 0x00E1E1E1;
    bool ShowLineNumbers = true;
    int GutterDigitCount = 3;       // digit places at least; more when the document needs them
    int GutterLeftOffset = 16;      // before the numbers, where bookmark marks go
    int GutterRightOffset = 2;      // after the numbers

    int RightEdge = 80;             // the margin line stands after this many columns; 0 hides it
    TColor RightEdgeColor = 0x00C0C0C0;

    TSynEditCaretType InsertCaret = TSynEditCaretType::ctVerticalLine;
    TSynEditCaretType OverwriteCaret = TSynEditCaretType::ctBlock;

    bool DragDropEditing = true;    // eoDragDropEditing: a selection can be dragged to a new place
    bool ShowScrollHint = true;     // eoShowScrollHint: "Top Line: %d" while the scroll box is dragged
    int MaxScrollWidth = 1024;      // columns the horizontal scroll bar reaches (scrolling past the end of lines)
};

} // namespace qm
