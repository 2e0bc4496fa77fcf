// Integer parsing with the decimal and hexadecimal forms the program accepts.
#include "IntParse.h"

namespace qm {

namespace {

// The digit's value, 0 to 15 in either case, or -1 for any other character, which parseHex turns
// into no value.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Checking after each digit keeps the 64-bit value at most 0xFFFFFFFF, so it cannot overflow; the
// 32 bits are then read as signed, so "$FFFFFFFF" gives -1 and "$80000000" gives -2147483648.
std::optional<std::int32_t> parseHex(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        int d = hexValue(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> parseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The magnitude may reach 2^31 only for a negative value.
    const std::uint64_t limit = negative ? 0x80000000ull : 0x7FFFFFFFull;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > limit) return std::nullopt;
    }
    // Negating in 64 bits lets "-2147483648" through: its magnitude 2147483648 passes the negative
    // limit but does not fit a positive int32.
    const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(signedValue);
}

} // namespace

std::optional<std::int32_t> parseInt32(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Only spaces may come before the prefix, and no sign may follow it: "-$A" reaches
    // parseDecimal and gives no value.
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') return parseHex(text.substr(1));
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return parseHex(text.substr(2));
    return parseDecimal(text);
}

} // namespace qm
