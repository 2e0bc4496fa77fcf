// The word before the caret, as both completion aids take it.
#pragma once

#include <string>
#include <string_view>

namespace qm {

class EditorModel;

// The run of characters that ends at the caret (column from 1) and starts after the nearest blank,
// control character (code 32 or lower) or character of endOfTokenChr to its left. Empty when the
// caret stands beyond the end of the line. Everything else belongs to the word: "x=CREATEG" is one.
std::string wordBeforeCaret(std::string_view line, int caretColumn, std::string_view endOfTokenChr);

// The same for the caret's line of an editor.
std::string wordBeforeCaret(const EditorModel &editor, std::string_view endOfTokenChr);

} // namespace qm
