// Decoding and encoding single UTF-8 characters, strict about overlong forms, surrogates and the range.
#include "Utf8Decode.h"

namespace qm {

// Lead bytes C2 to DF, E0 to EF and F0 to F4 start two-, three- and four-byte forms; any other
// byte of 0x80 and above, C0, C1 and lone continuation bytes among them, gives U+FFFD for one
// byte.
DecodedChar decodeUtf8At(std::string_view bytes, std::size_t at)
{
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    if (b0 < 0x80) return {b0, 1};
    int length = 0;
    char32_t c = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0Fu;
        // E0 needs a second byte of at least A0 and F0 one of at least 90, ruling out overlong
        // forms; ED stops at 9F to leave out surrogates, and F4 at 8F to stay within U+10FFFF.
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07u;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return {0xFFFD, 1};
    }
    if (at + static_cast<std::size_t>(length) > bytes.size()) return {0xFFFD, 1};
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        if (b < low || b > high) return {0xFFFD, 1};
        // Only the second byte has the narrowed range; later ones take 80 to BF. E2 82 AC builds
        // 2, then 0x82, then 0x20AC, with length 3.
        low = 0x80;
        high = 0xBF;
        c = (c << 6) | (b & 0x3Fu);
    }
    return {c, length};
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace qm
