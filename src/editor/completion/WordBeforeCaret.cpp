// The word before the caret.
#include "editor/completion/WordBeforeCaret.h"

#include "editor/model/EditorModel.h"

namespace qm {

std::string wordBeforeCaret(std::string_view line, int caretColumn, std::string_view endOfTokenChr)
{
    if (caretColumn < 1) return {};
    // Column 1 stands before the first byte, so the word ends at index column-1. A caret past the
    // line end gives the empty word.
    const auto end = static_cast<std::size_t>(caretColumn - 1);
    if (end > line.size()) return {};
    std::size_t start = end;
    while (start > 0) {
        const char c = line[start - 1];
        // The unsigned cast makes bytes above 127 count as word characters instead of reading as
        // negative and stopping the word like blanks.
        if (static_cast<unsigned char>(c) <= 32 || endOfTokenChr.find(c) != std::string_view::npos) break;
        --start;
    }
    return std::string(line.substr(start, end - start));
}

std::string wordBeforeCaret(const EditorModel &editor, std::string_view endOfTokenChr)
{
    const TextPos caret = editor.caret();
    return wordBeforeCaret(editor.line(caret.line), caret.column, endOfTokenChr);
}

} // namespace qm
