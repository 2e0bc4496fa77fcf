// Undo and redo stacks with a 1024-step limit and the save point.
#include "UndoHistory.h"

namespace qm {

void UndoHistory::record(UndoStep step)
{
    redo_.clear();
    step.id = nextId_++;
    undo_.push_back(std::move(step));
    if (undo_.size() > kMaxSteps) {
        // The state before the dropped step can no longer be reached, so it can no longer be the
        // saved state the user returns to.
        baseState_ = undo_.front().id;
        undo_.pop_front();
    }
}

UndoStep UndoHistory::takeUndo()
{
    UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    return step;
}

void UndoHistory::pushRedo(UndoStep step) { redo_.push_back(std::move(step)); }

UndoStep UndoHistory::takeRedo()
{
    UndoStep step = std::move(redo_.back());
    redo_.pop_back();
    return step;
}

void UndoHistory::pushUndo(UndoStep step) { undo_.push_back(std::move(step)); }

void UndoHistory::clear()
{
    undo_.clear();
    redo_.clear();
    baseState_ = nextId_++;
    savePoint_ = baseState_;
}

} // namespace qm
