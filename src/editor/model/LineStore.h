// The document's lines and their stored scan states, kept in blocks so that edits in the middle cost no O(lines) work.
#pragma once

#include "LineBatch.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Lines stored side by side: their bytes back to back without breaks, and the end offset of each
// line in those bytes. `first` is the index (or line number, as the owner counts) of the first one.
// Lets a scan over the whole text (a search) read large pieces instead of one line at a time.
struct LineRun {
    int first = 0;
    std::string_view bytes;
    std::span<const std::uint32_t> ends;
    int count() const { return static_cast<int>(ends.size()); }
    std::size_t start(int i) const { return i == 0 ? 0 : ends[static_cast<std::size_t>(i) - 1]; }
    std::string_view line(int i) const { return bytes.substr(start(i), ends[static_cast<std::size_t>(i)] - start(i)); }
};

// Lines are addressed by 0-based index here (the model converts from line numbers). Each line has
// a stored scan state: the highlighter state at its start, or -1 while it has not been scanned.
// A line's bytes live in its block's buffer, with 6 bytes of overhead per line.
// A view returned by line() stays valid until the next change of the store.
class LineStore {
public:
    // Lines per block when a file is loaded; edits split a block when it passes twice as many.
    static constexpr int kLoadBlockLines = 512;

    LineStore();

    int count() const { return count_; }
    std::string_view line(int index) const;
    int state(int index) const;
    void setState(int index, int state);

    // Replaces `oldCount` lines from `first` by `lines` (new lines start unscanned, -1) and returns
    // the lines that were there. The one primitive every text change goes through.
    LineBatch replace(int first, int oldCount, const LineBatch &lines);
    LineBatch copy(int first, int count) const;
    // The run of lines stored together with line `index` (valid until the next change).
    LineRun runAt(int index) const;

    // Replaces everything by the lines of a file's bytes: LF, CR LF and a CR alone each end a line,
    // a final break adds no line, zero bytes stay in their line. Returns whether a CR occurred.
    // (FileLineSplitter does the same for a file that arrives in pieces.)
    bool assignFileBytes(std::string_view bytes);
    // Appends the lines after the last one as a block of their own, unscanned, its buffer of exact
    // size: how a load fills the store.
    void appendBlock(const LineBatch &lines);
    void clear();

    // Appends every line followed by `lineBreak` to `out`.
    void appendText(std::string &out, std::string_view lineBreak) const;
    // Appends lines [first, first + count) to `out` with `separator` between them (and after the
    // last one too when `separatorAfterLast`), reserving their exact size plus `reserveAfter` bytes
    // for what the caller appends next.
    void appendLines(std::string &out, int first, int count, std::string_view separator, bool separatorAfterLast,
                     std::size_t reserveAfter = 0) const;
    std::size_t byteCount() const;        // bytes of all lines, without breaks
    std::size_t memoryFootprint() const;  // bytes held, for measurements

private:
    struct Block {
        std::string bytes;
        std::vector<std::uint32_t> ends; // end offset of each line in bytes
        std::vector<std::int16_t> states;
        int lineCount() const { return static_cast<int>(ends.size()); }
        std::uint32_t start(int i) const { return i == 0 ? 0 : ends[static_cast<std::size_t>(i) - 1]; }
    };

    // The block holding a line and the line's index inside it.
    std::pair<std::size_t, int> locate(int index) const;
    void renumberFrom(std::size_t block);
    void splitIfLarge(std::size_t block);
    void dropIfEmpty(std::size_t block);

    std::vector<Block> blocks_;
    std::vector<int> firstLine_; // first line index of each block
    int count_ = 0;
};

} // namespace qm
