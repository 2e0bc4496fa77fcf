// Keeping the stored per-line scan states of the attached highlighter valid, scanning no line more than needed.
#include "EditorModel.h"

#include <algorithm>

namespace qm {

int EditorModel::scanLine(int index)
{
    highlighter_->WriteScanState(lines_.state(index));
    highlighter_->BeginLine(lines_.line(index), index);
    highlighter_->SkipToLineEnd();
    return highlighter_->ReadScanState();
}

void EditorModel::scanThrough(int lineNumber)
{
    if (!highlighter_) return;
    const int target = std::min(lineNumber, lines_.count()) - 1;
    if (target < 0) return;
    if (scannedPrefix_ == 0) {
        highlighter_->ClearScanState();
        lines_.setState(0, highlighter_->ReadScanState());
        scannedPrefix_ = 1;
    }
    while (scannedPrefix_ <= target) {
        const int end = scanLine(scannedPrefix_ - 1);
        lines_.setState(scannedPrefix_, end);
        ++scannedPrefix_;
    }
}

std::optional<std::pair<int, int>> EditorModel::rescanAfterSplice(int first, int oldCount, int newCount)
{
    if (!highlighter_) return std::nullopt;
    const int count = lines_.count();
    const bool firstKept = oldCount > 0 && newCount > 0;
    // States past the valid prefix are computed when first asked for. An edit that does not leave
    // valid lines after it only shortens the prefix; nothing needs scanning yet.
    if (scannedPrefix_ <= first + oldCount) {
        scannedPrefix_ = std::min({scannedPrefix_, first + (firstKept ? 1 : 0), count});
        return std::nullopt;
    }
    scannedPrefix_ += newCount - oldCount;

    // A rewritten first line kept its start state; an inserted or removed one takes its state from
    // the line before, or from the initial state at the top.
    int index = first;
    if (!firstKept) {
        if (first == 0) {
            if (count == 0) {
                scannedPrefix_ = 0;
                return std::nullopt;
            }
            highlighter_->ClearScanState();
            lines_.setState(0, highlighter_->ReadScanState());
            index = 0;
        } else {
            index = first - 1;
        }
    }

    const int lastWritten = first + newCount - 1;
    int restyledFirst = -1;
    int restyledLast = -1;
    while (index + 1 < count) {
        const int end = scanLine(index);
        const int next = index + 1;
        if (next >= scannedPrefix_) {
            // The next line lay beyond the valid prefix: it is valid now, and the rest stays lazy.
            lines_.setState(next, end);
            scannedPrefix_ = next + 1;
            break;
        }
        if (lines_.state(next) == end && next > lastWritten) break;
        if (lines_.state(next) != end) {
            lines_.setState(next, end);
            if (next > lastWritten) {
                if (restyledFirst < 0) restyledFirst = next;
                restyledLast = next;
            }
        }
        index = next;
    }
    if (restyledFirst < 0) return std::nullopt;
    return std::pair{restyledFirst + 1, restyledLast + 1};
}

} // namespace qm
