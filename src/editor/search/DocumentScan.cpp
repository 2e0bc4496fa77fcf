// The scans read the document a stored run of lines at a time and look at the clock between runs (between lines for a regular expression).
#include "DocumentScan.h"

#include <algorithm>
#include <climits>

namespace qm {

namespace {

// Lines (or matches) between two looks at the clock: a line costs a regular expression well under a
// microsecond unless the pattern is costly, and a costly one is stopped by the match limit.
constexpr int kWorkPerClockLook = 64;

// Counts work and looks at the clock every kWorkPerClockLook units (or at once for `units` that large).
bool pastDeadline(const ScanDeadline &deadline, int &sinceClock, int units)
{
    if (!deadline) return false;
    sinceClock += units;
    if (sinceClock < kWorkPerClockLook) return false;
    sinceClock = 0;
    return std::chrono::steady_clock::now() >= *deadline;
}

TextMatch toTextMatch(int line, const LineMatch &m)
{
    return {{line, static_cast<int>(m.span.begin) + 1}, {line, static_cast<int>(m.span.end) + 1}, m};
}

} // namespace

ScanStatus ForwardScan::next(const EditorModel &model, const ScanDeadline &deadline, TextMatch &match)
{
    while (pos_ < to_ && pos_.line <= model.lineCount()) {
        if (pastDeadline(deadline, sinceClock_, 1)) return ScanStatus::Paused;
        const LineRun run = model.storedLinesAt(pos_.line);
        int index = pos_.line - run.first;
        // A start beyond the end of its line (where the caret may stand) is the line's end.
        const std::size_t from = std::min(static_cast<std::size_t>(pos_.column - 1), run.line(index).size());
        LineMatch found;
        MatchStatus status;
        if (pattern_->options().regex) {
            // One line per round, so the clock is seen often however costly the pattern.
            status = pattern_->findInLine(run.line(index), from, found);
        } else {
            status = pattern_->findInRun(run, index, from, found);
        }
        if (status == MatchStatus::LimitHit) return ScanStatus::LimitHit;
        if (status == MatchStatus::Found) {
            const int line = run.first + index;
            match = toTextMatch(line, found);
            if (!(match.begin < to_)) {
                pos_ = to_;
                return ScanStatus::Done;
            }
            const std::size_t next = pattern_->nextStart(run.line(index), found);
            pos_ = next <= run.line(index).size() ? TextPos{line, static_cast<int>(next) + 1} : TextPos{line + 1, 1};
            return ScanStatus::Found;
        }
        // Plain text has searched the rest of the run: a run is as much work as the clock allows.
        const bool wholeRun = !pattern_->options().regex;
        pos_ = {wholeRun ? run.first + run.count() : pos_.line + 1, 1};
        if (wholeRun) sinceClock_ = kWorkPerClockLook;
    }
    pos_ = to_;
    return ScanStatus::Done;
}

ScanStatus BackwardScan::next(const EditorModel &model, const ScanDeadline &deadline, TextMatch &match)
{
    if (pos_.line > model.lineCount()) pos_ = {model.lineCount(), INT_MAX};
    while (pos_.line >= 1 && downTo_ < pos_) {
        if (pastDeadline(deadline, sinceClock_, 1)) return ScanStatus::Paused;
        const std::string_view text = model.line(pos_.line);
        const std::size_t before = pos_.column == INT_MAX ? text.size() + 1 : static_cast<std::size_t>(pos_.column - 1);
        LineMatch found;
        const MatchStatus status = pattern_->findLastInLine(text, before, found);
        if (status == MatchStatus::LimitHit) return ScanStatus::LimitHit;
        if (status == MatchStatus::Found) {
            match = toTextMatch(pos_.line, found);
            if (match.begin < downTo_) break;
            pos_ = match.begin;
            return ScanStatus::Found;
        }
        pos_ = {pos_.line - 1, INT_MAX};
    }
    pos_ = downTo_;
    return ScanStatus::Done;
}

} // namespace qm
