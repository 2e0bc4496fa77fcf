// The incremental line splitter: a memchr fast path for pieces with LF breaks only, a byte loop otherwise.
#include "FileLineSplitter.h"

#include <cstring>

namespace qm {

FileLineSplitter::FileLineSplitter(LineStore &store) : store_(store)
{
    // The store is emptied here, so every splitter builds a file's lines from nothing; room for
    // one block's lines is set aside for the batch up front.
    store_.clear();
    batch_.reserve(LineStore::kLoadBlockLines, 0);
}

void FileLineSplitter::feed(std::string_view piece)
{
    if (piece.empty()) return;
    // A CR that closed the last piece already ended its line, so an LF opening this piece belongs
    // to it and is dropped: "a\r" then "\nb" gives "a" and "b", not an empty line between them.
    if (afterCR_) {
        afterCR_ = false;
        if (piece.front() == '\n') piece.remove_prefix(1); // the LF of a CR LF cut in two
    }
    // sawCR_ is set only when some piece holds a CR, which is what finish reports.
    if (std::memchr(piece.data(), '\r', piece.size()) == nullptr) {
        splitLfOnly(piece);
    } else {
        sawCR_ = true;
        splitAnyBreak(piece);
    }
}

void FileLineSplitter::splitLfOnly(std::string_view piece)
{
    while (!piece.empty()) {
        const void *hit = std::memchr(piece.data(), '\n', piece.size());
        if (!hit) break;
        const auto end = static_cast<std::size_t>(static_cast<const char *>(hit) - piece.data());
        endLine(piece.substr(0, end));
        piece.remove_prefix(end + 1);
    }
    // Bytes after the last LF wait in openLine_ for the next piece or for finish.
    openLine_ += piece;
}

void FileLineSplitter::splitAnyBreak(std::string_view piece)
{
    std::size_t start = 0;
    std::size_t i = 0;
    const std::size_t size = piece.size();
    while (i < size) {
        const char c = piece[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        endLine(piece.substr(start, i - start));
        ++i;
        if (c == '\r') {
            // A CR ending the piece cannot yet tell whether an LF follows, so feed is told to drop
            // one at the next piece's start.
            if (i == size) afterCR_ = true;
            else if (piece[i] == '\n') ++i;
        }
        start = i;
    }
    openLine_ += piece.substr(start);
}

void FileLineSplitter::endLine(std::string_view tail)
{
    // With nothing held from earlier pieces, the tail goes into the batch directly, with no extra
    // copy.
    if (openLine_.empty()) {
        batch_.append(tail);
    } else {
        openLine_ += tail;
        batch_.append(openLine_);
        openLine_.clear();
    }
    // Once the batch holds exactly a block's lines it goes to the store and is cleared, so at most
    // a block's lines are held twice.
    if (batch_.count() == LineStore::kLoadBlockLines) {
        store_.appendBlock(batch_);
        batch_.clear();
    }
}

bool FileLineSplitter::finish()
{
    // A non-empty openLine_ is an unterminated last line; after a final break it is empty and no
    // line is added.
    if (!openLine_.empty()) endLine({});
    if (!batch_.empty()) store_.appendBlock(batch_);
    batch_.clear();
    return sawCR_;
}

} // namespace qm
