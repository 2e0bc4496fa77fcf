// Resumable scans for the matches of a search in the document, forwards and backwards, that stop at a deadline.
#pragma once

#include "SearchPattern.h"
#include "editor/model/EditorModel.h"

#include <chrono>
#include <optional>

namespace qm {

// A match in the document: [begin, end) on one line, columns from 1.
struct TextMatch {
    TextPos begin;
    TextPos end;
    LineMatch groups; // byte offsets within the line, for the replacement
    friend bool operator==(const TextMatch &a, const TextMatch &b) { return a.begin == b.begin && a.end == b.end; }
};

// When a scan has to hand control back (the user interface stays responsive); none: never.
using ScanDeadline = std::optional<std::chrono::steady_clock::time_point>;

enum class ScanStatus {
    Found,    // the next match is in `match`
    Done,     // no further match in the range
    Paused,   // the deadline passed; call again to go on
    LimitHit, // the pattern was too costly on line stoppedAt().line
};

// The matches that begin in [from, to), in document order. The document must not change while a scan
// is used; a changed document needs a new scan.
class ForwardScan {
public:
    ForwardScan(const SearchPattern &pattern, TextPos from, TextPos to) : pattern_(&pattern), pos_(from), to_(to) {}
    ScanStatus next(const EditorModel &model, const ScanDeadline &deadline, TextMatch &match);
    TextPos stoppedAt() const { return pos_; }

private:
    const SearchPattern *pattern_;
    TextPos pos_;
    TextPos to_;
    int sinceClock_ = 0; // lines or matches since the clock was last looked at
};

// The matches that begin in [downTo, before), last first. Matches are the ones a forward search finds
// (non-overlapping, from each line's start), so both directions step through the same matches.
class BackwardScan {
public:
    BackwardScan(const SearchPattern &pattern, TextPos before, TextPos downTo)
        : pattern_(&pattern), pos_(before), downTo_(downTo) {}
    ScanStatus next(const EditorModel &model, const ScanDeadline &deadline, TextMatch &match);
    TextPos stoppedAt() const { return pos_; }

private:
    const SearchPattern *pattern_;
    TextPos pos_; // matches begin before this
    TextPos downTo_;
    int sinceClock_ = 0;
};

// The end of the document as a scan bound: after every position in it.
inline TextPos documentEnd(const EditorModel &model) { return {model.lineCount() + 1, 1}; }

} // namespace qm
