// One search as the find bar runs it: the current match, whether it wrapped, and "N of M", worked out in slices.
#pragma once

#include "DocumentScan.h"

#include <memory>
#include <optional>

namespace qm {

enum class FindDirection { Forward, Backward };

// The bar hands it a pattern and a starting point, then calls step() with a deadline until busy() is
// false. First it looks for the match (from the start point to the document's end and on from the
// other end, which is a wrap), then it counts every match and how many come before the current one.
// Each step stops at its deadline, so a search of a large document never holds the caller up long;
// a new find() or reset() simply drops the running one.
class FindSession {
public:
    enum class Phase { Idle, Finding, Counting, Done, Failed };

    // Drops the pattern and every result.
    void reset();
    // A search for `pattern` from `from`: forward, the first match that begins at or after it (or, with
    // `skip`, after that match: the next one); backward, the last match that begins before it.
    void find(std::shared_ptr<const SearchPattern> pattern, TextPos from, FindDirection direction, std::optional<TextMatch> skip = {});
    // F3 and Shift+F3: the next or previous match seen from the document's selection. From the current
    // match when it is still what is selected (so an empty match is stepped over), else from the
    // selection's end going forward or its start going backward (the caret without a selection).
    void findFromSelection(std::shared_ptr<const SearchPattern> pattern, const EditorModel &model, FindDirection direction);
    // Text changed: the counts are redone (the current match stays until the next find).
    void documentChanged();
    // Works until the deadline; true when the phase changed (a match was found, counting ended...).
    bool step(const EditorModel &model, const ScanDeadline &deadline);

    Phase phase() const { return phase_; }
    bool busy() const { return phase_ == Phase::Finding || phase_ == Phase::Counting; }
    const std::shared_ptr<const SearchPattern> &pattern() const { return pattern_; }
    const std::optional<TextMatch> &current() const { return current_; }
    bool wrapped() const { return wrapped_; }
    // Known once counting is done: every match, and the current one's place among them (from 1).
    std::optional<int> total() const { return phase_ == Phase::Done ? std::optional<int>(total_) : std::nullopt; }
    std::optional<int> index() const { return phase_ == Phase::Done && current_ ? std::optional<int>(before_ + 1) : std::nullopt; }
    // Failed: the line where the pattern proved too costly.
    int failedLine() const { return failedLine_; }

private:
    bool stepFinding(const EditorModel &model, const ScanDeadline &deadline);
    bool stepCounting(const EditorModel &model, const ScanDeadline &deadline);
    void startCounting();

    std::shared_ptr<const SearchPattern> pattern_;
    Phase phase_ = Phase::Idle;
    FindDirection direction_ = FindDirection::Forward;
    TextPos from_;
    std::optional<TextMatch> skip_;
    bool secondLeg_ = false; // the part after the wrap
    bool keepCount_ = false; // the last count holds: same pattern, same text, stepping from the current match
    std::optional<ForwardScan> forward_;
    std::optional<BackwardScan> backward_;
    std::optional<TextMatch> current_;
    bool wrapped_ = false;
    std::optional<ForwardScan> counter_;
    int total_ = 0;
    int before_ = 0;
    int failedLine_ = 0;
};

} // namespace qm
