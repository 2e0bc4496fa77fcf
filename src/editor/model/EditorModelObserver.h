// What an editor model tells its views: which lines, positions and settings changed, so a view repaints only those.
#pragma once

#include "TextPos.h"

namespace qm {

// All line numbers are from 1, as in TextPos. Each call comes after the part of the model it names
// has changed, so the model may be asked about it (lines, scan states); within one command the
// caret and selection move after the lines they stand on are reported.
class EditorModelObserver {
public:
    // The text of lines first..last (inclusive) changed; their number did not.
    virtual void linesChanged(int /*first*/, int /*last*/) {}
    // The text of one line changed from byte column `fromColumn` on (from 1); what stands before it is
    // as it was. Sent in place of linesChanged when an edit rewrote exactly one line, so a view can
    // repaint only the changed part; by default it is reported as that line changing.
    virtual void lineTextChanged(int line, int /*fromColumn*/) { linesChanged(line, line); }
    // count new lines now stand at line `at` onward; the lines that were there moved down.
    virtual void linesInserted(int /*at*/, int /*count*/) {}
    // count lines that stood at line `at` onward are gone; the lines after them moved up.
    virtual void linesDeleted(int /*at*/, int /*count*/) {}
    // The stored start states of lines first..last changed, so they colour differently.
    virtual void linesRestyled(int /*first*/, int /*last*/) {}
    // The caret moved.
    virtual void caretMoved(TextPos /*from*/, TextPos /*to*/) {}
    // Lines first..last (inclusive) show their selection differently (range or mode changed).
    virtual void selectionChanged(int /*first*/, int /*last*/) {}
    virtual void topLineChanged(int /*topLine*/) {}
    virtual void leftColumnChanged(int /*leftColumn*/) {}
    virtual void modifiedChanged(bool /*modified*/) {}
    virtual void insertModeChanged(bool /*insertMode*/) {}
    virtual void bookmarksChanged() {}
    // The highlighter was attached or detached, or its look (colours, styles) changed: cell sizes,
    // layout and every line's painting may differ.
    virtual void highlighterLookChanged() {}

protected:
    ~EditorModelObserver() = default;
};

} // namespace qm
