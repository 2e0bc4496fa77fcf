// Helpers for editor model tests: building a model from text and reading its lines back.
#pragma once

#include "editor/model/EditorModel.h"

#include <string>
#include <vector>

namespace qm::test {

inline std::vector<std::string> linesOf(const EditorModel &model)
{
    std::vector<std::string> lines;
    for (int l = 1; l <= model.lineCount(); ++l) lines.emplace_back(model.line(l));
    return lines;
}

// Loads LF-separated text as Open would.
inline void load(EditorModel &model, std::string_view text) { model.loadFromBytes(text); }

inline void typeText(EditorModel &model, std::string_view text)
{
    for (char c : text) model.typeChar(c);
}

} // namespace qm::test
