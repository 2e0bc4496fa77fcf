// The undo and redo stacks of line-range swaps, with the save point that decides the modified flag.
#pragma once

#include "LineBatch.h"
#include "TextEncoding.h"
#include "TextPos.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace qm {

// Caret, selection anchor and mode, restored by undo and redo.
struct SelectionState {
    TextPos caret;
    TextPos anchor;
    TSynSelectionMode mode = TSynSelectionMode::smNormal;
};

// One gateway change: the lines [first, first + countInDoc) (0-based) that stand in the document now
// were written over `otherLines`. Swapping them back turns the swap into its own inverse.
struct LineSwap {
    int first = 0;
    int countInDoc = 0;
    LineBatch otherLines;
};

// One undo step: the swaps of one command in the order they were made; undo applies them backwards,
// redo forwards.
struct UndoStep {
    std::vector<LineSwap> swaps;
    SelectionState before;
    SelectionState after;
    // The encodings before and after a step that converted the document.
    std::optional<std::pair<TextEncoding, TextEncoding>> encodingSwitch;
    std::uint64_t id = 0; // identifies the document state the step leads to
};

class UndoHistory {
public:
    static constexpr std::size_t kMaxSteps = 1024;

    // A new edit: clears the redo stack; beyond kMaxSteps the oldest step is dropped for good.
    void record(UndoStep step);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Takes the step to undo (or redo); the caller swaps its lines and hands it back.
    UndoStep takeUndo();
    void pushRedo(UndoStep step);
    UndoStep takeRedo();
    void pushUndo(UndoStep step);

    // Empties both stacks; the current state becomes the saved one (New, Open).
    void clear();
    // The current state is the one last opened, created or saved.
    void markSaved() { savePoint_ = currentState(); }
    // Makes the modified flag stay set until the next save.
    void markUnsaved() { savePoint_ = kUnreachable; }
    bool atSavePoint() const { return currentState() == savePoint_; }
    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }

private:
    static constexpr std::uint64_t kUnreachable = ~std::uint64_t{0};
    std::uint64_t currentState() const { return undo_.empty() ? baseState_ : undo_.back().id; }

    std::deque<UndoStep> undo_;
    std::vector<UndoStep> redo_;
    std::uint64_t nextId_ = 1;
    std::uint64_t baseState_ = 0; // state before the oldest kept step
    std::uint64_t savePoint_ = 0;
};

} // namespace qm
