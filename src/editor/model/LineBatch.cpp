// Line batches and the splitting of inserted text into lines.
#include "LineBatch.h"

namespace qm {

std::string_view LineBatch::line(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(start, ends_[i] - start);
}

void LineBatch::append(std::string_view line)
{
    bytes_ += line;
    ends_.push_back(bytes_.size());
}

void LineBatch::reserve(std::size_t lines, std::size_t bytes)
{
    ends_.reserve(lines);
    bytes_.reserve(bytes);
}

void LineBatch::clear()
{
    bytes_.clear();
    ends_.clear();
}

LineBatch splitInsertedText(std::string_view text)
{
    LineBatch pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        pieces.append(text.substr(start, i - start));
        // Only a CR looks ahead: CR LF skips the LF and counts as one break, while LF CR takes two
        // passes of the loop and so gives an empty piece between them.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The tail after the last break is always added, so "a\n" gives two pieces, "a" and "", and a
    // final break leaves an empty last line.
    pieces.append(text.substr(start));
    return pieces;
}

} // namespace qm
