// Collecting and ordering one file's errors.
#include "jass/Diagnostics.h"

#include <algorithm>

namespace jass {
namespace {

bool needsEscape(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

void appendEscaped(std::string& out, std::string_view text)
{
    static const char digits[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!needsEscape(c)) {
            out += ch;
            continue;
        }
        out += "\\x";
        out += digits[c >> 4];
        out += digits[c & 15];
    }
}

std::string quoteSource(std::string_view text)
{
    std::string quoted;
    appendEscaped(quoted, text.substr(0, kMaxQuoted));
    if (text.size() > kMaxQuoted)
        quoted += "...";
    return quoted;
}

void Diagnostics::report(std::uint32_t line, std::uint32_t column, std::string message)
{
    if (muted_)
        return;
    std::uint32_t& onLine = perLine_[line];
    ++onLine;
    if (onLine > kMaxPerLine + 1)
        return;
    if (onLine == kMaxPerLine + 1)
        message = "More errors on this line are not listed";
    items_.push_back({line, column, std::move(message)});
}

std::vector<Diagnostic> Diagnostics::takeSorted()
{
    // The lexer runs one token ahead and some checks finish at a block's end, so reports can
    // arrive slightly out of order; a stable sort keeps each line's reports in their order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    perLine_.clear();
    return std::move(items_);
}

} // namespace jass
