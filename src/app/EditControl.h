// Which widget is the main window's editor control `Edit` (its definition: EditorPlaceholder.h).
#pragma once

namespace qm {

class EditorPlaceholder;
using TEditControl = EditorPlaceholder;

} // namespace qm
