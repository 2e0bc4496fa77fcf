// The errors found in one file, kept in line order and bounded per line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace jass {

struct Diagnostic {
    std::uint32_t line = 0;
    std::uint32_t column = 0;
    std::string message;

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

// Script text as it may stand in a message: control bytes, DEL and the bytes Windows-1252 leaves
// undefined become \xNN, so a report line never carries them raw; a well-formed UTF-8 character
// of a UTF-8 script stays as it is, whatever bytes it holds.
void appendEscaped(std::string& out, std::string_view text);

// A piece of the script quoted in a message: escaped, and cut after kMaxQuoted bytes with "..."
// (a little earlier rather than inside a UTF-8 character).
inline constexpr std::size_t kMaxQuoted = 40;
std::string quoteSource(std::string_view text);

class Diagnostics {
public:
    // A line of garbage can yield an error per byte; past this many on one line only a note stays.
    static constexpr std::uint32_t kMaxPerLine = 8;

    void report(std::uint32_t line, std::uint32_t column, std::string message);

    // While muted (the rest of a broken line is being skipped) reports are dropped.
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    // False when a report on this line would be dropped anyway; lets hot error paths skip
    // composing messages on a line of garbage.
    bool accepts(std::uint32_t line) const
    {
        if (muted_)
            return false;
        const auto found = perLine_.find(line);
        return found == perLine_.end() || found->second <= kMaxPerLine;
    }

    std::size_t count() const { return items_.size(); }

    // The errors ordered by line, each line's reports in the order they came.
    std::vector<Diagnostic> takeSorted();

private:
    std::vector<Diagnostic> items_;
    std::unordered_map<std::uint32_t, std::uint32_t> perLine_;
    bool muted_ = false;
};

} // namespace jass
