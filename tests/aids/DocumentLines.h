// The lines of an editor model as strings, for tests that compare a whole document.
#pragma once

#include "editor/model/EditorModel.h"

#include <string>
#include <vector>

namespace qm::test {

using Lines = std::vector<std::string>;

inline Lines linesOf(const EditorModel &editor)
{
    Lines lines;
    for (int i = 1; i <= editor.lineCount(); ++i) lines.emplace_back(editor.line(i));
    return lines;
}

} // namespace qm::test
