// A selection dragged to a new place, planned as one replacement so that the move is a single undo step.
#pragma once

#include "editor/model/TextPos.h"

#include <optional>
#include <string>

namespace qm {

class EditorModel;

// Replace the text between replaceFrom and replaceTo (a plain range, replaceFrom <= replaceTo) with
// `text`; the dropped block then stands between selectFrom and selectTo.
struct BlockDropEdit {
    TextPos replaceFrom;
    TextPos replaceTo;
    std::string text;
    TextPos selectFrom;
    TextPos selectTo;
};

// Plans dropping the block [blockBegin, blockEnd) (a normal-mode selection) at `drop`. A move takes
// the block away from its old place and puts it at the drop position in the same replacement, which
// covers the block, the drop position and the text between them; a copy inserts it at the drop
// position. A drop position beyond the end of its line is reached by padding with spaces. None when
// a move would drop the block inside itself (nothing changes then).
std::optional<BlockDropEdit> planBlockDrop(const EditorModel &model, TextPos blockBegin, TextPos blockEnd, TextPos drop,
                                           bool copy);

// The position just after `text` when it is inserted at `at` (line breaks are LF).
TextPos positionAfterText(TextPos at, std::string_view text);

} // namespace qm
