// Replace All over the document model: every match (or every match inside a range) in one undo step.
#pragma once

#include "SearchPattern.h"
#include "editor/model/EditorModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct ReplaceAllResult {
    int replaced = 0;
    // Set when the pattern proved too costly on a line: the matches before it were replaced.
    std::optional<int> stoppedAtLine;
};

// Why a replacement text cannot be used (it would put a line break into a line); none when it can.
std::optional<std::string> replacementProblem(std::string_view replacement);

// The range "In selection" replaces in: the selection, whole lines in line mode (a column block is
// taken as the stretch between its corners). None without a selection.
std::optional<std::pair<TextPos, TextPos>> selectionReplaceRange(const EditorModel &model);

// Replaces every match that lies wholly in [from, to) (the whole document without a range) as one
// undo step; no match, no step and no change of the modified flag. The caret, the selection and its
// mode stay where they were, columns on changed lines moved by the replacements before them. Lines
// the replacement writes lose their trailing blanks, as every edit's lines do. Nothing while read-only.
ReplaceAllResult replaceAll(EditorModel &model, const SearchPattern &pattern, std::string_view replacement,
                            std::optional<std::pair<TextPos, TextPos>> range = std::nullopt);

} // namespace qm
