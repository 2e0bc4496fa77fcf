// Blocked line storage: splicing lines within blocks, splitting and merging blocks, loading and writing text.
#include "LineStore.h"

#include "FileLineSplitter.h"

#include <algorithm>
#include <tuple>

namespace qm {

namespace {

// Blocks are filled to kFillLines on load and split when they pass kMaxLines, so an edit moves at
// most a block's bytes and the block index stays short (about 2,000 entries for a million lines).
constexpr int kFillLines = LineStore::kLoadBlockLines;
// Splits happen only above 1,024 lines, and the parts are cut back to 512 lines each, so one block
// stays far below its next split.
constexpr int kMaxLines = 2 * kFillLines;
// Only a block of fewer than 64 lines is folded into the block after it (see dropIfEmpty).
constexpr int kMergeBelow = 64;

// Stored as the scan state of each new line; states are 16-bit, so a highlighter state must fit in
// std::int16_t.
constexpr std::int16_t kUnscanned = -1;

} // namespace

LineStore::LineStore() = default;

std::pair<std::size_t, int> LineStore::locate(int index) const
{
    // The last block whose first line is not after the index.
    const auto it = std::upper_bound(firstLine_.begin(), firstLine_.end(), index);
    const auto block = static_cast<std::size_t>(it - firstLine_.begin()) - 1;
    return {block, index - firstLine_[block]};
}

std::string_view LineStore::line(int index) const
{
    const auto [b, i] = locate(index);
    const Block &block = blocks_[b];
    const std::uint32_t start = block.start(i);
    return std::string_view(block.bytes).substr(start, block.ends[static_cast<std::size_t>(i)] - start);
}

int LineStore::state(int index) const
{
    const auto [b, i] = locate(index);
    return blocks_[b].states[static_cast<std::size_t>(i)];
}

void LineStore::setState(int index, int state)
{
    const auto [b, i] = locate(index);
    blocks_[b].states[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(state);
}

LineBatch LineStore::copy(int first, int count) const
{
    LineBatch batch;
    if (count <= 0) return batch;
    // Block by block rather than locating every line: a bulk edit copies thousands of lines at a time.
    auto [b, i] = locate(first);
    // Only the line count is reserved; the byte total is not known without a walk.
    batch.reserve(static_cast<std::size_t>(count), 0);
    for (int n = 0; n < count; ++n) {
        const Block &block = blocks_[b];
        const std::uint32_t start = block.start(i);
        batch.append(std::string_view(block.bytes).substr(start, block.ends[static_cast<std::size_t>(i)] - start));
        // Past a block's last line the walk moves to the first line of the next block.
        if (++i == block.lineCount()) {
            ++b;
            i = 0;
        }
    }
    return batch;
}

LineRun LineStore::runAt(int index) const
{
    const std::size_t b = locate(index).first;
    // The bytes and ends are views into the block itself, and its ends are offsets within that
    // block.
    return {firstLine_[b], blocks_[b].bytes, blocks_[b].ends};
}

namespace {

// Replaces `oldCount` lines at `at` inside one block by lines [from, from + n) of `lines`.
template <typename Block>
void spliceBlock(Block &block, int at, int oldCount, const LineBatch &lines, int from, int n)
{
    const auto uat = static_cast<std::size_t>(at);
    const std::uint32_t byteStart = block.start(at);
    // With no lines removed, the splice is a pure insertion at byteStart.
    const std::uint32_t byteEnd = oldCount == 0 ? byteStart : block.ends[uat + static_cast<std::size_t>(oldCount) - 1];

    std::string inserted;
    std::vector<std::uint32_t> newEnds;
    newEnds.reserve(static_cast<std::size_t>(n));
    std::uint32_t end = byteStart;
    for (int k = 0; k < n; ++k) {
        const std::string_view text = lines.line(from + k);
        inserted += text;
        end += static_cast<std::uint32_t>(text.size());
        newEnds.push_back(end);
    }
    block.bytes.replace(byteStart, byteEnd - byteStart, inserted);

    // Lines after the splice move by the difference in bytes.
    const std::uint32_t shift = end - byteEnd; // modular arithmetic handles shrinking
    // Example of a shrink: the removed bytes ended at 100 and the new ones end at 90, so shift is
    // 2^32 - 10, and a later end of 150 becomes 140 after the wrap. These are the old indices, so
    // this runs before the ends vector is edited.
    for (std::size_t k = uat + static_cast<std::size_t>(oldCount); k < block.ends.size(); ++k) block.ends[k] += shift;

    const auto ofs = static_cast<std::ptrdiff_t>(at);
    block.ends.erase(block.ends.begin() + ofs, block.ends.begin() + ofs + oldCount);
    // The new ends are already absolute offsets in this block, since they were counted from
    // byteStart.
    block.ends.insert(block.ends.begin() + ofs, newEnds.begin(), newEnds.end());
    block.states.erase(block.states.begin() + ofs, block.states.begin() + ofs + oldCount);
    block.states.insert(block.states.begin() + ofs, static_cast<std::size_t>(n), kUnscanned);
}

} // namespace

LineBatch LineStore::replace(int first, int oldCount, const LineBatch &lines)
{
    // The removed lines are copied before the change, so the caller gets them back (the batch undo
    // keeps).
    LineBatch old = copy(first, oldCount);
    // Nothing removed and nothing inserted: no block is touched.
    if (oldCount == 0 && lines.empty()) return old;
    // An empty store gets one empty block so the splice below has a target.
    if (blocks_.empty()) {
        blocks_.emplace_back();
        firstLine_.push_back(0);
    }

    // The block that receives the new lines: the one holding `first`, or the last one when
    // appending after the last line.
    std::size_t b;
    int local;
    if (first == count_) {
        b = blocks_.size() - 1;
        local = blocks_[b].lineCount();
    } else {
        std::tie(b, local) = locate(first);
    }

    int remaining = oldCount;
    // Every new line goes into block b, however many there are. Of the removed lines, only those
    // inside b are handled here, and the rest are cut from the following blocks.
    const int take = std::min(remaining, blocks_[b].lineCount() - local);
    spliceBlock(blocks_[b], local, take, lines, 0, lines.count());
    remaining -= take;

    // Removed lines that lie in the following blocks.
    std::size_t next = b + 1;
    // An emptied block is erased together with its firstLine_ entry, so `next` then already names
    // the block after it.
    while (remaining > 0) {
        const int n = std::min(remaining, blocks_[next].lineCount());
        spliceBlock(blocks_[next], 0, n, LineBatch{}, 0, 0);
        remaining -= n;
        if (blocks_[next].lineCount() == 0) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(next));
            firstLine_.erase(firstLine_.begin() + static_cast<std::ptrdiff_t>(next));
        } else {
            ++next;
        }
    }
    count_ += lines.count() - oldCount;

    // This order matters: split an oversized b first, then drop or merge the b that remains, and
    // only then renumber, because splitting and merging only resize firstLine_ and leave its
    // values stale.
    splitIfLarge(b);
    dropIfEmpty(b);
    renumberFrom(b == 0 ? 0 : b - 1);
    return old;
}

void LineStore::renumberFrom(std::size_t block)
{
    firstLine_.resize(blocks_.size());
    int line = block == 0 ? 0 : firstLine_[block - 1] + blocks_[block - 1].lineCount();
    for (std::size_t k = block; k < blocks_.size(); ++k) {
        firstLine_[k] = line;
        line += blocks_[k].lineCount();
    }
}

void LineStore::splitIfLarge(std::size_t b)
{
    // Example: 1,100 lines become blocks of 512, 512 and 76.
    if (blocks_[b].lineCount() <= kMaxLines) return;
    Block whole = std::move(blocks_[b]);
    std::vector<Block> parts;
    for (int at = 0; at < whole.lineCount(); at += kFillLines) {
        const int n = std::min(kFillLines, whole.lineCount() - at);
        Block part;
        const std::uint32_t byteStart = whole.start(at);
        const std::uint32_t byteEnd = whole.ends[static_cast<std::size_t>(at + n - 1)];
        part.bytes.assign(whole.bytes, byteStart, byteEnd - byteStart);
        part.ends.reserve(static_cast<std::size_t>(n));
        // The offsets are rebased so that each part's bytes start at 0.
        for (int k = 0; k < n; ++k) part.ends.push_back(whole.ends[static_cast<std::size_t>(at + k)] - byteStart);
        part.states.assign(whole.states.begin() + at, whole.states.begin() + at + n);
        parts.push_back(std::move(part));
    }
    blocks_[b] = std::move(parts.front());
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::make_move_iterator(parts.begin() + 1),
                   std::make_move_iterator(parts.end()));
    // The new entries are filled by a later renumberFrom.
    firstLine_.resize(blocks_.size());
}

void LineStore::dropIfEmpty(std::size_t b)
{
    if (b >= blocks_.size()) return;
    // An empty block leaves the index. This only trims firstLine_, so the caller must renumber.
    if (blocks_[b].lineCount() == 0) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        firstLine_.resize(blocks_.size());
        return;
    }
    // Keep many deletions from leaving a long index of tiny blocks: fold a small block into its
    // successor when both fit in one.
    if (b + 1 < blocks_.size() && blocks_[b].lineCount() < kMergeBelow &&
        blocks_[b].lineCount() + blocks_[b + 1].lineCount() <= kFillLines) {
        Block &into = blocks_[b];
        Block &from = blocks_[b + 1];
        // The successor's line ends move up by the size of the bytes they now follow.
        const auto base = static_cast<std::uint32_t>(into.bytes.size());
        into.bytes += from.bytes;
        for (std::uint32_t end : from.ends) into.ends.push_back(base + end);
        into.states.insert(into.states.end(), from.states.begin(), from.states.end());
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1);
        firstLine_.resize(blocks_.size());
    }
}

void LineStore::clear()
{
    blocks_.clear();
    firstLine_.clear();
    count_ = 0;
}

bool LineStore::assignFileBytes(std::string_view bytes)
{
    FileLineSplitter splitter(*this);
    splitter.feed(bytes);
    return splitter.finish();
}

void LineStore::appendBlock(const LineBatch &lines)
{
    // An empty batch adds no block, so no block of zero lines enters the index this way.
    if (lines.empty()) return;
    Block block;
    block.bytes.reserve(lines.byteCount());
    block.ends.reserve(static_cast<std::size_t>(lines.count()));
    for (int i = 0; i < lines.count(); ++i) {
        block.bytes += lines.line(i);
        block.ends.push_back(static_cast<std::uint32_t>(block.bytes.size()));
    }
    block.states.assign(static_cast<std::size_t>(lines.count()), kUnscanned);
    blocks_.push_back(std::move(block));
    // The new block's first line index is the line count before it was added.
    firstLine_.push_back(count_);
    count_ += lines.count();
}

void LineStore::appendText(std::string &out, std::string_view lineBreak) const
{
    // One break is reserved for each line, and the last line gets a break too.
    out.reserve(out.size() + byteCount() + static_cast<std::size_t>(count_) * lineBreak.size());
    for (const Block &block : blocks_) {
        std::uint32_t start = 0;
        // Ends are offsets within each block, so every block's walk starts at 0.
        for (std::uint32_t end : block.ends) {
            out.append(block.bytes, start, end - start);
            out += lineBreak;
            start = end;
        }
    }
}

void LineStore::appendLines(std::string &out, int first, int count, std::string_view separator,
                            bool separatorAfterLast, std::size_t reserveAfter) const
{
    if (count <= 0) return;
    // Without a separator after the last line, n lines need n - 1 separators.
    const int breaks = separatorAfterLast ? count : count - 1;
    // Walk the blocks in order instead of locating every line; two passes, so one allocation.
    std::size_t size = static_cast<std::size_t>(breaks) * separator.size() + reserveAfter;
    // Pass 0 adds up the line bytes and pass 1 appends them. Example: lines of 4, 0 and 6 bytes
    // with a two-byte separator and none after the last give size 2 * 2 + 10 = 14.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) out.reserve(out.size() + size);
        auto [b, i] = locate(first);
        for (int n = 0; n < count; ++n) {
            const Block &block = blocks_[b];
            const std::uint32_t start = block.start(i);
            const std::uint32_t end = block.ends[static_cast<std::size_t>(i)];
            if (pass == 0) {
                size += end - start;
            } else {
                out.append(block.bytes, start, end - start);
                if (n < breaks) out += separator;
            }
            if (++i == block.lineCount()) {
                ++b;
                i = 0;
            }
        }
    }
}

std::size_t LineStore::byteCount() const
{
    std::size_t total = 0;
    for (const Block &block : blocks_) total += block.bytes.size();
    return total;
}

std::size_t LineStore::memoryFootprint() const
{
    // Capacities rather than sizes are counted, so reserved but unused space is included.
    std::size_t total = blocks_.capacity() * sizeof(Block) + firstLine_.capacity() * sizeof(int);
    for (const Block &block : blocks_)
        total += block.bytes.capacity() + block.ends.capacity() * sizeof(std::uint32_t) +
                 block.states.capacity() * sizeof(std::int16_t);
    return total;
}

} // namespace qm
