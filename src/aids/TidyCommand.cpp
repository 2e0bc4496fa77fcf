// Tidy Code on the document model: the lines to tidy, the check before applying, and where the caret goes.
#include "aids/TidyCommand.h"

#include "aids/TidyCode.h"
#include "aids/TokenGuard.h"
#include "editor/model/EditorModel.h"

#include <algorithm>

namespace qm {

namespace {

int indentationWidth(std::string_view line, bool firstLine)
{
    std::size_t n = firstLine && line.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (n < line.size() && (line[n] == ' ' || line[n] == '\t'))
        ++n;
    return static_cast<int>(n);
}

// A position on a rewritten line stays on the same character: past the indentation it moves with the
// content; inside the indentation it stays, but not past the new indentation; the line start stays
// the line start, so a selection of whole lines still holds whole lines.
TextPos followIndentation(TextPos pos, int oldIndent, int newIndent)
{
    if (pos.column == 1)
        return pos;
    if (pos.column > oldIndent + 1)
        return {pos.line, pos.column + newIndent - oldIndent};
    if (pos.column == oldIndent + 1)
        return {pos.line, newIndent + 1};
    return {pos.line, std::min(pos.column, newIndent + 1)};
}

} // namespace

TidyOutcome tidyCode(EditorModel &editor) { return tidyCode(editor, tidyLines); }

TidyOutcome tidyCode(EditorModel &editor, const LineTidier &tidier)
{
    if (editor.readOnly() || editor.lineCount() == 0)
        return TidyOutcome::Unchanged;
    int firstLine = 1;
    int lastLine = editor.lineCount();
    if (editor.hasSelection()) {
        const TextPos begin = editor.selectionBegin();
        const TextPos end = editor.selectionEnd();
        firstLine = begin.line;
        lastLine = std::min(end.line, lastLine);
        if (editor.selectionMode() == TSynSelectionMode::smNormal && end.column == 1 && end.line > begin.line)
            lastLine = std::min(end.line - 1, lastLine);
        if (firstLine > lastLine)
            return TidyOutcome::Unchanged;
    }

    const std::string before = editor.joinedLines();
    const LineBatch tidied = tidier(before, firstLine - 1, lastLine - firstLine + 1);
    if (tidied.count() != lastLine - firstLine + 1)
        return TidyOutcome::Refused;

    // Only the span from the first to the last changed line is written.
    int from = 0;
    int to = tidied.count() - 1;
    while (from <= to && tidied.line(from) == editor.line(firstLine + from))
        ++from;
    if (from > to)
        return TidyOutcome::Unchanged;
    while (tidied.line(to) == editor.line(firstLine + to))
        --to;

    std::size_t spanStart = 0;
    for (int l = 1; l < firstLine + from; ++l)
        spanStart += editor.line(l).size() + 1;
    std::size_t spanEnd = spanStart;
    for (int l = firstLine + from; l <= firstLine + to; ++l)
        spanEnd += editor.line(l).size() + 1;
    LineBatch written;
    std::string after(before, 0, spanStart);
    for (int i = from; i <= to; ++i) {
        written.append(tidied.line(i));
        after += tidied.line(i);
        after += '\n';
    }
    after.append(before, spanEnd);
    if (!sameTokens(before, after))
        return TidyOutcome::Refused;

    const TextPos caret = editor.caret();
    const TextPos anchor = caret == editor.selectionBegin() ? editor.selectionEnd() : editor.selectionBegin();
    const auto follow = [&](TextPos pos) {
        const int i = pos.line - firstLine;
        if (i < from || i > to)
            return pos;
        const bool firstLine = pos.line == 1;
        return followIndentation(pos, indentationWidth(editor.line(pos.line), firstLine),
                                 indentationWidth(tidied.line(i), firstLine));
    };
    const TextPos newCaret = follow(caret);
    const TextPos newAnchor = editor.hasSelection() ? follow(anchor) : newCaret;
    editor.rewriteLinesAsIs(firstLine + from, written, newAnchor, newCaret);
    return TidyOutcome::Tidied;
}

} // namespace qm
