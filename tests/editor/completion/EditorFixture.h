// A small editor document for the completion tests: text in, lines and caret out.
#pragma once

#include "editor/model/EditorModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm::testing_support {

using Lines = std::vector<std::string>;

// An editor holding the lines of `text` with the caret at `caret`.
inline void load(EditorModel &editor, std::string_view text, TextPos caret)
{
    editor.loadFromBytes(text);
    editor.setCaret(caret);
}

inline Lines linesOf(const EditorModel &editor)
{
    Lines lines;
    for (int i = 1; i <= editor.lineCount(); ++i) lines.emplace_back(editor.line(i));
    return lines;
}

} // namespace qm::testing_support
