// Scope guard that gathers the text changes of one editor command into one undo step.
#pragma once

#include "EditorModel.h"

namespace qm {

// Closes the step even when the command throws half-way, so the history stays consistent.
class EditorModel::EditStep {
public:
    explicit EditStep(EditorModel &model) : model_(model) { model_.beginStep(); }
    ~EditStep() { model_.endStep(); }
    EditStep(const EditStep &) = delete;
    EditStep &operator=(const EditStep &) = delete;

private:
    EditorModel &model_;
};

} // namespace qm
