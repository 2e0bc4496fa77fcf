// The editor model's state: lines, caret, selection, flags, bookmarks, view geometry and observers.
#include "EditorModel.h"

namespace qm {

EditorModel::EditorModel() : keystrokes_(defaultKeystrokes()) { history_.clear(); }

EditorModel::~EditorModel()
{
    if (highlighter_) highlighter_->RemoveListener(this);
}

} // namespace qm
