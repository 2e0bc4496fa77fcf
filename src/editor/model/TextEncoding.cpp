// UTF-8 validation with a word-at-a-time ASCII path (a 1M-line script is checked in milliseconds), and the Windows-1252 table.
#include "TextEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qm {

namespace {

// The code page's characters for 0x80-0x9F; the rest of the code page agrees with Latin-1.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Skips the ASCII bytes from p on, 64 at a time where the processor offers 16-byte vectors, else 32;
// returns where a block holding a byte of 0x80 or above starts (or where too few bytes remain).
const unsigned char *skipAscii(const unsigned char *p, const unsigned char *end)
{
#if defined(__SSE2__)
    while (end - p >= 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 48));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0) break;
        p += 64;
    }
#endif
    while (end - p >= 32) {
        std::uint64_t w[4];
        std::memcpy(w, p, 32);
        if (((w[0] | w[1] | w[2] | w[3]) & kHighBits) != 0) break;
        p += 32;
    }
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if ((w & kHighBits) != 0) break;
        p += 8;
    }
    return p;
}

} // namespace

bool isAsciiText(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *end = p + bytes.size();
    for (p = skipAscii(p, end); p < end; ++p)
        if (*p >= 0x80) return false;
    return true;
}

std::string_view encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? "utf-8" : "windows-1252";
}

void Utf8Validator::feed(std::string_view piece)
{
    const auto *p = reinterpret_cast<const unsigned char *>(piece.data());
    const auto *end = p + piece.size();
    // The byte-order mark may itself arrive split.
    static constexpr unsigned char kBom[3] = {0xEF, 0xBB, 0xBF};
    while (bom_ >= 0 && bom_ < 3 && p != end) {
        if (*p != kBom[bom_]) {
            bom_ = -1;
            break;
        }
        ++bom_;
        feedSlow(p, p + 1);
        ++p;
    }
    if (!valid_) return;
    while (p != end) {
        if (pending_ == 0) p = skipAscii(p, end); // ASCII runs: almost all of a script
        // The block with the high byte, byte by byte, then back to the fast path.
        const unsigned char *stop = end - p > 16 ? p + 16 : end;
        feedSlow(p, stop);
        if (!valid_) return;
        p = stop;
    }
}

void Utf8Validator::feedSlow(const unsigned char *p, const unsigned char *end)
{
    for (; p != end; ++p) {
        const unsigned char b = *p;
        if (pending_ > 0) {
            if (b < low_ || b > high_) {
                valid_ = false;
                return;
            }
            low_ = 0x80;
            high_ = 0xBF;
            --pending_;
            continue;
        }
        if (b < 0x80) continue;
        sawHigh_ = true;
        if (b >= 0xC2 && b <= 0xDF) {
            pending_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            pending_ = 2;
            if (b == 0xE0) low_ = 0xA0;       // no overlong forms
            else if (b == 0xED) high_ = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            pending_ = 3;
            if (b == 0xF0) low_ = 0x90;
            else if (b == 0xF4) high_ = 0x8F; // nothing past U+10FFFF
        } else {
            valid_ = false;
            return;
        }
    }
}

TextEncoding detectedEncoding(const Utf8Validator &validator)
{
    if (validator.valid() && (validator.sawHighByte() || validator.startsWithBom())) return TextEncoding::Utf8;
    return TextEncoding::Windows1252;
}

TextEncoding detectEncoding(std::string_view bytes)
{
    Utf8Validator validator;
    validator.feed(bytes);
    return detectedEncoding(validator);
}

bool isValidUtf8(std::string_view bytes)
{
    Utf8Validator validator;
    validator.feed(bytes);
    return validator.valid();
}

char32_t windows1252Character(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0) return kHighControlRange[byte - 0x80u];
    return byte;
}

std::optional<unsigned char> windows1252Byte(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<unsigned char>(character);
    for (unsigned b = 0; b < kHighControlRange.size(); ++b)
        if (kHighControlRange[b] == character) return static_cast<unsigned char>(0x80 + b);
    return std::nullopt;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char b : bytes) appendUtf8(out, windows1252Character(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> utf8ToWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const DecodedChar d = decodeUtf8At(bytes, i);
        // An invalid sequence is kept as the byte it is, as the document kept it.
        const auto byte = d.character == 0xFFFD && d.length == 1 ? std::optional<unsigned char>(static_cast<unsigned char>(bytes[i]))
                                                                   : windows1252Byte(d.character);
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
        i += static_cast<std::size_t>(d.length);
    }
    return out;
}

std::optional<std::string> convertText(std::string_view bytes, TextEncoding from, TextEncoding to)
{
    if (from == to) return std::string(bytes);
    if (to == TextEncoding::Utf8) return windows1252ToUtf8(bytes);
    return utf8ToWindows1252(bytes);
}

} // namespace qm
