// Tools > Tidy Code on the editor's document: tidies the selected lines (or all), checks, applies as one step.
#pragma once

#include "editor/model/LineBatch.h"

#include <functional>
#include <string>

namespace qm {

class EditorModel;

enum class TidyOutcome {
    Unchanged, // already tidy (or nothing to tidy): no undo step, the modified flag as it was
    Tidied,    // one undo step; the caret and the selection stay on the same characters
    Refused,   // the tidied text would read differently: the document is left as it was
};

// Makes the new text of lines [first, first + count) (0-based) of a script whose lines are each followed by LF.
using LineTidier = std::function<LineBatch(const std::string &text, int first, int count)>;

// Tidies the lines the selection touches (a selection that ends at column 1 leaves its last line
// out), or every line without one. The result is applied only when the language core's lexer reads
// it as the same tokens, line breaks and comments as before. `tidier` is the formatter (tests hand
// in a faulty one to see the check refuse it).
TidyOutcome tidyCode(EditorModel &editor);
TidyOutcome tidyCode(EditorModel &editor, const LineTidier &tidier);

} // namespace qm
