// Collecting and ordering one file's errors.
#include "jass/Diagnostics.h"

#include "platform/Utf8Decode.h"

#include <algorithm>

namespace jass {
namespace {

bool needsEscape(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// The length of the well-formed UTF-8 character of two to four bytes that starts at text[at]; 0 when
// none starts there.
std::size_t utf8CharacterLength(std::string_view text, std::size_t at)
{
    if (static_cast<unsigned char>(text[at]) < 0xC2) return 0;
    const qm::DecodedChar decoded = qm::decodeUtf8At(text, at);
    return decoded.length > 1 ? static_cast<std::size_t>(decoded.length) : 0;
}

} // namespace

void appendEscaped(std::string& out, std::string_view text)
{
    static const char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A UTF-8 script's character stays whole: its later bytes may be ones Windows-1252 leaves
        // undefined (the 0x81 of "с", the 0x8F of "я").
        if (const std::size_t length = c >= 0xC2 ? utf8CharacterLength(text, i) : 0) {
            out.append(text.substr(i, length));
            i += length - 1;
            continue;
        }
        if (!needsEscape(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += "\\x";
        out += digits[c >> 4];
        out += digits[c & 15];
    }
}

std::string quoteSource(std::string_view text)
{
    std::size_t cut = std::min(text.size(), kMaxQuoted);
    // Nor is a UTF-8 character cut in two: the cut moves before one that would reach past it.
    for (std::size_t back = 1; cut < text.size() && back <= 3 && back <= cut; ++back) {
        const std::size_t length = utf8CharacterLength(text, cut - back);
        if (length > back)
            cut -= back;
        if (length > 0)
            break;
    }
    std::string quoted;
    appendEscaped(quoted, text.substr(0, cut));
    if (text.size() > cut)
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
