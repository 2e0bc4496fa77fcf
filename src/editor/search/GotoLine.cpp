// Parsing the Go to Line text by hand: it is tiny and must refuse signs, letters and empty numbers.
#include "GotoLine.h"

#include <algorithm>
#include <climits>

namespace qm {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits at the front of `text`, consumed; none when it does not start with one.
std::optional<int> takeNumber(std::string_view &text)
{
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    long long value = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        value = std::min<long long>(value * 10 + (text.front() - '0'), INT_MAX);
        text.remove_prefix(1);
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<GotoTarget> parseGotoText(std::string_view text)
{
    text = trimmed(text);
    constexpr std::string_view kErrorItemPrefix = "Line ";
    const bool errorItem = text.starts_with(kErrorItemPrefix);
    if (errorItem) text = trimmed(text.substr(kErrorItemPrefix.size()));
    GotoTarget target;
    const auto line = takeNumber(text);
    if (!line) return std::nullopt;
    target.line = *line;
    if (text.starts_with(':')) {
        text.remove_prefix(1);
        target.column = takeNumber(text);
        // "120:" alone is not a position; "Line 120: message" is the item of an error without a column.
        if (!target.column && !errorItem) return std::nullopt;
        if (!target.column) return target;
        if (text.starts_with(':')) return target; // the rest of an error item: its message
    }
    if (!trimmed(text).empty()) return std::nullopt;
    return target;
}

TextPos gotoPosition(const GotoTarget &target, int lineCount)
{
    const int line = std::clamp(target.line, 1, std::max(1, lineCount));
    return {line, std::max(1, target.column.value_or(1))};
}

} // namespace qm
