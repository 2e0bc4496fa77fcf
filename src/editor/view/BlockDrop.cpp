// Block drops: the moved text and the text it jumps over are rewritten together.
#include "BlockDrop.h"

#include "editor/model/EditorModel.h"

#include <algorithm>

namespace qm {

namespace {

// The position on the same line, pulled back to just past the line's last byte.
TextPos clampToLine(const EditorModel &model, TextPos pos)
{
    const int lineEnd = static_cast<int>(model.line(pos.line).size()) + 1;
    return {pos.line, std::min(pos.column, lineEnd)};
}

// The bytes between two clamped positions, lines joined with LF.
std::string textBetween(const EditorModel &model, TextPos from, TextPos to)
{
    std::string text;
    for (int line = from.line; line <= to.line; ++line) {
        const std::string_view bytes = model.line(line);
        const auto first = static_cast<std::size_t>(line == from.line ? from.column - 1 : 0);
        const std::size_t last = line == to.line ? static_cast<std::size_t>(to.column - 1) : bytes.size();
        if (line != from.line) text += '\n';
        if (first < last) text.append(bytes.substr(first, last - first));
    }
    return text;
}

int paddingTo(const EditorModel &model, TextPos pos) { return pos.column - clampToLine(model, pos).column; }

} // namespace

TextPos positionAfterText(TextPos at, std::string_view text)
{
    const std::size_t lastBreak = text.rfind('\n');
    if (lastBreak == std::string_view::npos) return {at.line, at.column + static_cast<int>(text.size())};
    const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return {at.line + breaks, static_cast<int>(text.size() - lastBreak - 1) + 1};
}

std::optional<BlockDropEdit> planBlockDrop(const EditorModel &model, TextPos blockBegin, TextPos blockEnd, TextPos drop,
                                           bool copy)
{
    const TextPos begin = clampToLine(model, blockBegin);
    const TextPos end = clampToLine(model, blockEnd);
    const std::string block = textBetween(model, begin, end);

    if (copy) {
        const TextPos after = positionAfterText(drop, block);
        return BlockDropEdit{drop, drop, block, drop, after};
    }
    const TextPos target = clampToLine(model, drop);
    const std::string padding(static_cast<std::size_t>(paddingTo(model, drop)), ' ');
    if (target >= end) {
        // Dropped after the block: the text between the block and the drop point moves up in front of it.
        if (target == end && padding.empty()) return std::nullopt;
        const std::string between = textBetween(model, end, target) + padding;
        const TextPos from = positionAfterText(begin, between);
        return BlockDropEdit{begin, target, between + block, from, positionAfterText(from, block)};
    }
    if (target <= begin) {
        const std::string between = textBetween(model, target, begin);
        if (between.empty() && padding.empty()) return std::nullopt;
        const TextPos from = positionAfterText(target, padding);
        return BlockDropEdit{target, end, padding + block + between, from, positionAfterText(from, block)};
    }
    return std::nullopt; // inside the block itself
}

} // namespace qm
