// Byte escaping for the probe's output and script arguments.
#include "Escapes.h"

namespace qm::probe {

// Each byte becomes itself, a two-character escape or a four-character \xHH, so the output is
// never shorter than the input.
std::string escapeBytes(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // The cast to unsigned makes bytes 128 to 255 compare above 126 rather than as negative
        // values.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c < 32 || c > 126) {
                out += "\\x";
                // The high nibble comes first, then the low one: byte 0x1B becomes "\x1B".
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<std::string> unescapeText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A lone backslash at the end is malformed.
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case '0': out += '\0'; break;
        case 'x': {
            int value = 0;
            int digits = 0;
            // Up to two hex digits are taken greedily, so "\x41B" gives 'A' then 'B', and "\x7"
            // gives byte 7.
            while (digits < 2 && i + 1 < text.size() && hexDigit(text[i + 1]) >= 0) {
                value = value * 16 + hexDigit(text[++i]);
                ++digits;
            }
            // A "\x" with no hex digit after it is malformed.
            if (digits == 0) return std::nullopt;
            out += static_cast<char>(value);
            break;
        }
        // Any other character after a backslash rejects the whole text.
        default: return std::nullopt;
        }
    }
    return out;
}

} // namespace qm::probe
