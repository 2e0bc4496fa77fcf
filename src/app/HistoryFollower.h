// Moves the navigation history's places with the lines they stand on as the document changes.
#pragma once

#include "aids/NavigationHistory.h"
#include "editor/model/EditorModel.h"
#include "editor/model/EditorModelObserver.h"

namespace qm {

class HistoryFollower : public EditorModelObserver {
public:
    HistoryFollower(EditorModel &model, NavigationHistory &history) : model_(model), history_(history)
    {
        model_.addObserver(this);
    }
    ~HistoryFollower() { model_.removeObserver(this); }
    HistoryFollower(const HistoryFollower &) = delete;
    HistoryFollower &operator=(const HistoryFollower &) = delete;

    void linesInserted(int at, int count) override { history_.linesInserted(at, count); }
    void linesDeleted(int at, int count) override { history_.linesDeleted(at, count); }

private:
    EditorModel &model_;
    NavigationHistory &history_;
};

} // namespace qm
