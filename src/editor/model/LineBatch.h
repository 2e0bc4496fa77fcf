// A compact run of lines (one byte buffer plus line ends): what an edit writes and what undo keeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Lines never hold CR or LF; a zero byte is an ordinary byte of its line.
class LineBatch {
public:
    LineBatch() = default;

    int count() const { return static_cast<int>(ends_.size()); }
    bool empty() const { return ends_.empty(); }
    std::string_view line(int index) const;
    std::string_view last() const { return line(count() - 1); }

    void append(std::string_view line);
    void reserve(std::size_t lines, std::size_t bytes);
    // Empties the batch and keeps its buffers, so a batch can be refilled without allocating.
    void clear();
    std::size_t byteCount() const { return bytes_.size(); }

private:
    std::string bytes_;
    std::vector<std::size_t> ends_; // end offset of each line in bytes_
};

// Splits text as the editor text replacement and paste do: CR, LF and CR LF are each one break,
// LF CR is two. Text without a break gives one piece; the empty text gives one empty piece.
LineBatch splitInsertedText(std::string_view text);

} // namespace qm
