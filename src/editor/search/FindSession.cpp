// The two phases of a bar search: find the match (wrapping at either end), then count.
#include "FindSession.h"

#include <climits>

namespace qm {

// Assigning a fresh session drops both scans, the counter, the current match and the counts.
void FindSession::reset()
{
    *this = FindSession{};
}

void FindSession::find(std::shared_ptr<const SearchPattern> pattern, TextPos from, FindDirection direction,
                       std::optional<TextMatch> skip)
{
    // The search continues from the current match when a forward search skips exactly that match,
    // or when a backward one starts at its beginning.
    const bool fromCurrent = current_ && (direction == FindDirection::Forward ? skip && *skip == *current_
                                                                              : from == current_->begin);
    // The counts stay valid only after a finished count, with the same pattern object, while
    // stepping on from the current match. The shared pointers are compared here, not the patterns.
    keepCount_ = phase_ == Phase::Done && pattern == pattern_ && fromCurrent;
    pattern_ = std::move(pattern);
    direction_ = direction;
    from_ = from;
    skip_ = skip;
    secondLeg_ = false;
    wrapped_ = false;
    // The first leg runs from the start point to the document's end, or back to its start.
    if (direction == FindDirection::Forward) forward_.emplace(*pattern_, from, TextPos{INT_MAX, 1});
    else backward_.emplace(*pattern_, from, TextPos{1, 1});
    phase_ = Phase::Finding;
}

void FindSession::findFromSelection(std::shared_ptr<const SearchPattern> pattern, const EditorModel &model,
                                    FindDirection direction)
{
    const bool onCurrent = current_ && model.selectionBegin() == current_->begin && model.selectionEnd() == current_->end;
    if (direction == FindDirection::Backward) {
        find(std::move(pattern), onCurrent ? current_->begin : model.selectionBegin(), direction);
    } else if (onCurrent) {
        const TextMatch current = *current_;
        // Starting at the match's beginning with the match as skip lets find() treat it as the
        // current one and keep the count.
        find(std::move(pattern), current.begin, direction, current);
    } else {
        find(std::move(pattern), model.selectionEnd(), direction);
    }
}

void FindSession::documentChanged()
{
    keepCount_ = false;
    // Finding and Failed sessions are left as they are; a finished or running count restarts from
    // scratch.
    if (phase_ == Phase::Done || phase_ == Phase::Counting) startCounting();
}

void FindSession::startCounting()
{
    counter_.emplace(*pattern_, TextPos{1, 1}, TextPos{INT_MAX, 1});
    total_ = 0;
    before_ = 0;
    phase_ = Phase::Counting;
}

bool FindSession::step(const EditorModel &model, const ScanDeadline &deadline)
{
    // Returns true when a phase ends, and false when the deadline paused the work or nothing is in
    // progress.
    if (phase_ == Phase::Finding) return stepFinding(model, deadline);
    if (phase_ == Phase::Counting) return stepCounting(model, deadline);
    return false;
}

bool FindSession::stepFinding(const EditorModel &model, const ScanDeadline &deadline)
{
    const bool forward = direction_ == FindDirection::Forward;
    TextMatch match;
    for (;;) {
        const ScanStatus status = forward ? forward_->next(model, deadline, match) : backward_->next(model, deadline, match);
        if (status == ScanStatus::Paused) return false;
        if (status == ScanStatus::LimitHit) {
            failedLine_ = forward ? forward_->stoppedAt().line : backward_->stoppedAt().line;
            phase_ = Phase::Failed;
            return true;
        }
        if (status == ScanStatus::Found) {
            // Only the first leg skips. On the second leg the skipped match may be found again as
            // the wrap target.
            if (!secondLeg_ && skip_ && match == *skip_) continue; // the current match: the next one is wanted
            // With 5 matches and before_ at 2, a step forward gives 3, a forward wrap gives 0 and
            // a backward wrap gives 4.
            if (keepCount_) {
                // Same matches as counted: only the current one's place moves, by one or round the end.
                if (forward) before_ = wrapped_ ? 0 : before_ + 1;
                else before_ = wrapped_ ? total_ - 1 : before_ - 1;
                current_ = match;
                phase_ = Phase::Done;
                return true;
            }
            current_ = match;
            startCounting();
            return true;
        }
        // Both legs found nothing, so the counts restart with no current match.
        if (secondLeg_) { // nothing anywhere
            current_.reset();
            startCounting();
            return true;
        }
        // Wrap once: from the other end back to the start point (the current match included, so a
        // single match wraps onto itself).
        secondLeg_ = true;
        wrapped_ = true;
        if (forward) {
            // The bound is one column past the skipped match's beginning, so the wrap can end on
            // that match. Without a skip, the scan stops at from_.
            const TextPos until = skip_ ? TextPos{skip_->begin.line, skip_->begin.column + 1} : from_;
            forward_.emplace(*pattern_, TextPos{1, 1}, until);
        } else {
            backward_.emplace(*pattern_, documentEnd(model), from_);
        }
    }
}

bool FindSession::stepCounting(const EditorModel &model, const ScanDeadline &deadline)
{
    TextMatch match;
    for (;;) {
        const ScanStatus status = counter_->next(model, deadline, match);
        if (status == ScanStatus::Paused) return false;
        if (status == ScanStatus::LimitHit) {
            failedLine_ = counter_->stoppedAt().line;
            phase_ = Phase::Failed;
            return true;
        }
        if (status == ScanStatus::Done) {
            phase_ = Phase::Done;
            return true;
        }
        ++total_;
        // When the count ends, before_ is the current match's 0-based index among all matches.
        if (current_ && match.begin < current_->begin) ++before_;
    }
}

} // namespace qm
