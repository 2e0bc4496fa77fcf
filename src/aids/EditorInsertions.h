// The coding aids' changes to the document: a call from the function browser and the Insert menu's templates.
#pragma once

#include "aids/CodeTemplates.h"

#include <optional>
#include <string_view>

namespace qm {

class EditorModel;

// Each puts the editor's selected text followed by its own text through the editor text
// replacement: one undo step, the selection stays in the document and the new text follows it, the
// caret ends after the new text.

// The function browser's double-click on an entry: "call " + entry + "()".
void insertCall(EditorModel &editor, std::string_view entry);

// Insert > Function, Loop, If.
void insertTemplate(EditorModel &editor, CodeTemplate which);

// Insert > Many If's with the number dialog's answer (none when cancelled). Returns false and leaves
// the document alone when the answer is no count from 1 to kMaxManyIfs.
bool insertManyIfs(EditorModel &editor, std::optional<std::string_view> answer);

} // namespace qm
