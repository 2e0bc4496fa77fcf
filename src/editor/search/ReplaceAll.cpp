// Replace All writes the changed lines in runs through the model's bulk gateway, so 100,000 replacements cost a few thousand writes.
#include "ReplaceAll.h"

#include "DocumentScan.h"

#include <climits>

namespace qm {

namespace {

// Changed lines up to this far apart go into one write together with the lines between them, as long
// as those lines would come back unchanged from the gateway (no trailing blank to trim).
constexpr int kJoinGap = 32;
constexpr int kMaxRunLines = 512;

bool survivesRewrite(std::string_view line) { return line.empty() || static_cast<unsigned char>(line.back()) > 32; }

// Collects new lines for consecutive line numbers and writes them in one go.
class PendingRun {
public:
    explicit PendingRun(EditorModel &model) : model_(model) {}

    // Adds the new text of line `lineNumber`, first joining or writing out what is pending.
    void add(int lineNumber, std::string_view text)
    {
        if (!lines_.empty()) {
            const int next = first_ + lines_.count();
            if (!joinGap(next, lineNumber)) flush();
        }
        if (lines_.empty()) first_ = lineNumber;
        lines_.append(text);
    }

    void flush()
    {
        if (lines_.empty()) return;
        model_.rewriteLines(first_, lines_.count(), lines_);
        lines_.clear();
    }

private:
    // Takes the unchanged lines [from, to) into the pending write when they are few and would come back
    // unchanged; false (nothing taken) otherwise.
    bool joinGap(int from, int to)
    {
        if (to - from > kJoinGap || lines_.count() + (to - from) >= kMaxRunLines) return false;
        const auto forEachGapLine = [&](auto &&visit) {
            for (int l = from; l < to;) {
                const LineRun run = model_.storedLinesAt(l);
                for (int i = l - run.first; i < run.count() && l < to; ++i, ++l)
                    if (!visit(run.line(i))) return false;
            }
            return true;
        };
        if (!forEachGapLine([](std::string_view text) { return survivesRewrite(text); })) return false;
        forEachGapLine([&](std::string_view text) {
            lines_.append(text);
            return true;
        });
        return true;
    }

    EditorModel &model_;
    int first_ = 0;
    LineBatch lines_;
};

// A position on a changed line moves by what the replacements before it added or removed.
struct TrackedPos {
    TextPos pos;
    int shift = 0;
    void see(int line, const TextMatch &m, std::size_t newLength)
    {
        if (line == pos.line && m.end.column <= pos.column)
            shift += static_cast<int>(newLength) - (m.end.column - m.begin.column);
    }
    TextPos moved() const { return {pos.line, std::max(1, pos.column + shift)}; }
};

} // namespace

std::optional<std::string> replacementProblem(std::string_view replacement)
{
    if (replacement.find_first_of("\r\n") != std::string_view::npos) return "The replacement cannot hold a line break";
    return std::nullopt;
}

std::optional<std::pair<TextPos, TextPos>> selectionReplaceRange(const EditorModel &model)
{
    if (!model.hasSelection()) return std::nullopt;
    if (model.selectionMode() == TSynSelectionMode::smLine)
        return std::pair{TextPos{model.selectionBegin().line, 1}, TextPos{model.selectionEnd().line + 1, 1}};
    return std::pair{model.selectionBegin(), model.selectionEnd()};
}

ReplaceAllResult replaceAll(EditorModel &model, const SearchPattern &pattern, std::string_view replacement,
                            std::optional<std::pair<TextPos, TextPos>> range)
{
    ReplaceAllResult result;
    if (model.readOnly() || replacementProblem(replacement)) return result;
    const TextPos from = range ? range->first : TextPos{1, 1};
    const TextPos to = range ? range->second : TextPos{INT_MAX, 1};
    const bool caretFirst = model.caret() == model.selectionBegin();
    TrackedPos caret{model.caret()};
    TrackedPos anchor{caretFirst ? model.selectionEnd() : model.selectionBegin()};
    const TSynSelectionMode mode = model.selectionMode();

    model.beginUndoGroup();
    PendingRun pending(model);
    ForwardScan scan(pattern, from, to);
    int line = 0;          // the line being rebuilt
    std::string_view old;  // its text (unchanged until it is written, after its last match)
    std::string rebuilt;   // its new text so far
    std::size_t copied = 0; // bytes of the old line already taken over
    const auto finishLine = [&] {
        if (line == 0) return;
        rebuilt.append(old.substr(copied));
        pending.add(line, rebuilt);
        line = 0;
    };
    TextMatch match;
    for (;;) {
        const ScanStatus status = scan.next(model, std::nullopt, match);
        if (status == ScanStatus::LimitHit) result.stoppedAtLine = scan.stoppedAt().line;
        if (status != ScanStatus::Found) break;
        if (to < match.end) break; // reaches out of the range
        if (match.begin.line != line) {
            finishLine();
            line = match.begin.line;
            old = model.line(line);
            rebuilt.clear();
            copied = 0;
        }
        const std::string text = pattern.replacementFor(old, match.groups, replacement);
        const auto begin = static_cast<std::size_t>(match.begin.column - 1);
        rebuilt.append(old.substr(copied, begin - copied));
        rebuilt.append(text);
        copied = static_cast<std::size_t>(match.end.column - 1);
        caret.see(line, match, text.size());
        anchor.see(line, match, text.size());
        ++result.replaced;
    }
    finishLine();
    pending.flush();
    if (result.replaced > 0) {
        model.setSelection(anchor.moved(), caret.moved());
        model.setSelectionMode(mode);
    }
    model.endUndoGroup();
    return result;
}

} // namespace qm
