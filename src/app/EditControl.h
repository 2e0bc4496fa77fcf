// Which widget is the main window's editor control `Edit` (its definition: editor/view/SynEdit.h).
#pragma once

namespace qm {

class TSynEdit;
using TEditControl = TSynEdit;

} // namespace qm
