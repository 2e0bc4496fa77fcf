// A search text compiled with its options into a PCRE2 pattern over the document's bytes, matched within single lines.
#pragma once

#include "editor/model/LineStore.h"
#include "editor/model/TextEncoding.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace qm {

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;
    // The document's encoding, which the search text must be in too. In UTF-8 a match is made of
    // whole characters: "." takes one character, case folding and \w cover every script's letters.
    TextEncoding encoding = TextEncoding::Windows1252;
};

// Bytes [begin, end) of a line.
struct ByteSpan {
    static constexpr std::size_t kUnset = static_cast<std::size_t>(-1);
    std::size_t begin = kUnset;
    std::size_t end = kUnset;
    bool empty() const { return begin == end; }
    bool set() const { return begin != kUnset; }
};

// One match in a line, with the groups $0..$9 of a regular expression ($0 is the match).
struct LineMatch {
    ByteSpan span;
    std::array<ByteSpan, 10> groups;
};

// Why a search text cannot be used: the library's message and where in the text (from 0).
struct PatternError {
    std::string message;
    std::size_t offset = 0;
};

enum class MatchStatus {
    Found,
    None,
    // The pattern needed more work on the line than a search may spend (catastrophic backtracking):
    // the search has to stop rather than freeze the window.
    LimitHit,
};

// Matches never span lines. Plain text is matched literally; a whole word is a match with no word
// character (SearchWords) right before or after it. In Windows-1252 case folding covers ASCII and the
// Latin-1 letters (LetterCase); in UTF-8 it covers every script (Unicode case folding), no match
// starts or ends inside a character, and a byte that is no valid UTF-8 is never part of a match (the
// search goes on past it). Not thread-safe: a pattern keeps its own match buffer.
class SearchPattern {
public:
    // The pattern, or the error of an unusable text. An empty text is an error too (nothing to find).
    static std::variant<SearchPattern, PatternError> compile(std::string_view text, SearchOptions options);

    SearchPattern(SearchPattern &&) noexcept;
    SearchPattern &operator=(SearchPattern &&) noexcept;
    ~SearchPattern();

    const SearchOptions &options() const { return options_; }

    // The first match in `line` that begins at or after byte `from` (from 0; up to line.size()).
    // A regular expression sees the whole line, so look-behind and ^ work at `from`.
    MatchStatus findInLine(std::string_view line, std::size_t from, LineMatch &match) const;
    // The last of the successive matches in `line` (each search going on after the previous match,
    // one character further after an empty one) that begins before byte `before`.
    MatchStatus findLastInLine(std::string_view line, std::size_t before, LineMatch &match) const;
    // The first match at or after byte `from` of line `lineIndex` of the run, in that line or a later
    // one of the run: `lineIndex` becomes the match's line. Plain text is looked for in the run's bytes
    // at once, which is much faster than line by line. None once the run has no more matches.
    MatchStatus findInRun(const LineRun &run, int &lineIndex, std::size_t from, LineMatch &match) const;

    // What a match is replaced by: a regular expression's replacement takes $0..$9 as the groups
    // (an unset group as nothing) and $$ as "$"; plain text is taken as it is.
    std::string replacementFor(std::string_view line, const LineMatch &match, std::string_view replacement) const;

    // Where a search in `line` goes on after a match: right after it, or one character further after
    // an empty one (past the line's end, one more than its length).
    std::size_t nextStart(std::string_view line, const LineMatch &match) const
    {
        return match.span.empty() ? stepOver(line, match.span.end) : match.span.end;
    }

private:
    struct Compiled;
    SearchPattern(std::unique_ptr<Compiled> compiled, SearchOptions options);
    // One library call: the first raw match at or after `from` in `subject`.
    MatchStatus rawMatch(std::string_view subject, std::size_t from, LineMatch &match) const;
    bool wholeWordAt(std::string_view line, const ByteSpan &span) const;
    // The byte after the character at `at` (at + 1 at or past the end, and in Windows-1252).
    std::size_t stepOver(std::string_view text, std::size_t at) const;

    std::unique_ptr<Compiled> compiled_;
    SearchOptions options_;
};

} // namespace qm
