// Compiling a search with PCRE2 (8-bit, JIT, match limits; Windows-1252 tables or UTF-8 mode) and matching it line by line or run by run.
#include "SearchPattern.h"

#include "Pcre2Tables.h"
#include "SearchWords.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

namespace qm {

namespace {

// Enough for any sane pattern on a line of a script; a catastrophic one stops here instead of
// running for minutes.
constexpr uint32_t kMatchLimit = 1'000'000;
constexpr uint32_t kDepthLimit = 10'000;

std::string errorText(int code)
{
    PCRE2_UCHAR buffer[256];
    const int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    return n < 0 ? "invalid pattern" : std::string(reinterpret_cast<const char *>(buffer), static_cast<std::size_t>(n));
}

} // namespace

struct SearchPattern::Compiled {
    pcre2_code *code = nullptr;
    pcre2_match_data *data = nullptr;
    pcre2_match_context *context = nullptr;
    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
        pcre2_code_free(code);
    }
};

SearchPattern::SearchPattern(std::unique_ptr<Compiled> compiled, SearchOptions options)
    : compiled_(std::move(compiled)), options_(options)
{
}
SearchPattern::SearchPattern(SearchPattern &&) noexcept = default;
SearchPattern &SearchPattern::operator=(SearchPattern &&) noexcept = default;
SearchPattern::~SearchPattern() = default;

std::variant<SearchPattern, PatternError> SearchPattern::compile(std::string_view text, SearchOptions options)
{
    if (text.empty()) return PatternError{"nothing to search for", 0};
    pcre2_compile_context *compileContext = pcre2_compile_context_create(nullptr);
    uint32_t flags = options.regex ? 0 : PCRE2_LITERAL;
    if (!options.matchCase) flags |= PCRE2_CASELESS;
    if (options.encoding == TextEncoding::Utf8) {
        // A stray byte that is no UTF-8 must not stop the search: it just never matches. PCRE2's own
        // Unicode tables fold case and, for a regular expression, make \w, \d, \b and the POSIX
        // classes take every script (the literal mode allows no PCRE2_UCP, and needs none: in UTF mode
        // case folding is Unicode's anyway). \C would match one byte of a character: refused.
        flags |= PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
        if (options.regex) flags |= PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C;
    } else {
        pcre2_set_character_tables(compileContext, windows1252Pcre2Tables());
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code *code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), flags, &errorCode,
                                     &errorOffset, compileContext);
    pcre2_compile_context_free(compileContext);
    if (!code) return PatternError{errorText(errorCode), errorOffset};

    auto compiled = std::make_unique<Compiled>();
    compiled->code = code;
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE); // without JIT the interpreter matches the same
    compiled->data = pcre2_match_data_create_from_pattern(code, nullptr);
    compiled->context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(compiled->context, kMatchLimit);
    pcre2_set_depth_limit(compiled->context, kDepthLimit);
    return SearchPattern(std::move(compiled), options);
}

MatchStatus SearchPattern::rawMatch(std::string_view subject, std::size_t from, LineMatch &match) const
{
    const int rc = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), from, 0,
                               compiled_->data, compiled_->context);
    if (rc == PCRE2_ERROR_NOMATCH) return MatchStatus::None;
    if (rc < 0) return MatchStatus::LimitHit;
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(compiled_->data);
    const auto pairs = std::min<std::size_t>(rc == 0 ? 10 : static_cast<std::size_t>(rc), match.groups.size());
    for (std::size_t g = 0; g < match.groups.size(); ++g) {
        if (g < pairs && ovector[2 * g] != PCRE2_UNSET) match.groups[g] = {ovector[2 * g], ovector[2 * g + 1]};
        else match.groups[g] = {};
    }
    match.span = match.groups[0];
    return MatchStatus::Found;
}

bool SearchPattern::wholeWordAt(std::string_view line, const ByteSpan &span) const
{
    if (!options_.wholeWord) return true;
    return !wordCharacterBefore(line, span.begin, options_.encoding) && !wordCharacterAt(line, span.end, options_.encoding);
}

std::size_t SearchPattern::stepOver(std::string_view text, std::size_t at) const
{
    if (options_.encoding == TextEncoding::Windows1252 || at >= text.size()) return at + 1;
    return at + static_cast<std::size_t>(decodeUtf8At(text, at).length);
}

MatchStatus SearchPattern::findInLine(std::string_view line, std::size_t from, LineMatch &match) const
{
    while (from <= line.size()) {
        const MatchStatus status = rawMatch(line, from, match);
        if (status != MatchStatus::Found || wholeWordAt(line, match.span)) return status;
        from = stepOver(line, match.span.begin);
    }
    return MatchStatus::None;
}

MatchStatus SearchPattern::findLastInLine(std::string_view line, std::size_t before, LineMatch &match) const
{
    LineMatch candidate;
    bool found = false;
    std::size_t from = 0;
    while (from <= line.size() && from < before) {
        const MatchStatus status = findInLine(line, from, candidate);
        if (status == MatchStatus::LimitHit) return status;
        if (status == MatchStatus::None || candidate.span.begin >= before) break;
        match = candidate;
        found = true;
        from = nextStart(line, candidate);
    }
    return found ? MatchStatus::Found : MatchStatus::None;
}

MatchStatus SearchPattern::findInRun(const LineRun &run, int &lineIndex, std::size_t from, LineMatch &match) const
{
    if (options_.regex) {
        // ^, $ and look-arounds need line bounds: one line at a time.
        for (; lineIndex < run.count(); ++lineIndex, from = 0) {
            const MatchStatus status = findInLine(run.line(lineIndex), from, match);
            if (status != MatchStatus::None) return status;
        }
        return MatchStatus::None;
    }
    // Plain text is never empty, so a match lies inside one line or runs across a line end; a
    // crossing one is no match, and the search goes on one character after its start.
    std::size_t at = run.start(lineIndex) + from;
    while (at < run.bytes.size()) {
        const MatchStatus status = rawMatch(run.bytes, at, match);
        if (status != MatchStatus::Found) return status;
        const std::size_t begin = match.span.begin;
        const auto k = static_cast<int>(std::upper_bound(run.ends.begin(), run.ends.end(), begin) - run.ends.begin());
        const std::size_t lineStart = run.start(k);
        const ByteSpan local{begin - lineStart, match.span.end - lineStart};
        const std::string_view text = run.line(k);
        if (local.end <= text.size() && wholeWordAt(text, local)) {
            for (ByteSpan &g : match.groups)
                if (g.set()) g = {g.begin - lineStart, g.end - lineStart};
            match.span = local;
            lineIndex = k;
            return MatchStatus::Found;
        }
        at = stepOver(run.bytes, begin);
    }
    return MatchStatus::None;
}

std::string SearchPattern::replacementFor(std::string_view line, const LineMatch &match, std::string_view replacement) const
{
    if (!options_.regex) return std::string(replacement);
    std::string out;
    out.reserve(replacement.size());
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        if (c == '$' && next >= '0' && next <= '9') {
            const ByteSpan &group = match.groups[static_cast<std::size_t>(next - '0')];
            if (group.set()) out.append(line.substr(group.begin, group.end - group.begin));
            ++i;
        } else if (c == '$' && next == '$') {
            out += '$';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace qm
