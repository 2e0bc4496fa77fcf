// The tokenizer's character classes as constant 256-entry tables: blanks, identifier characters, hex digits.
#pragma once

#include <array>

namespace qm {

// One entry per byte value; filled at compile time, so every highlighter shares one read-only copy.
using TCharacterTable = std::array<bool, 256>;

namespace detail {
template <typename Predicate> constexpr TCharacterTable makeCharacterTable(Predicate member)
{
    TCharacterTable table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = member(c);
    return table;
}
} // namespace detail

// Control characters other than NUL, LF and CR, and the space.
inline constexpr TCharacterTable kBlankChars =
    detail::makeCharacterTable([](int c) { return c >= 1 && c <= 32 && c != '\n' && c != '\r'; });

// What identifier tokens are made of. The minus sign belongs here, so "lvl-1" is one identifier.
inline constexpr TCharacterTable kIdentifierChars = detail::makeCharacterTable([](int c) {
    return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
});

inline constexpr TCharacterTable kHexDigitChars = detail::makeCharacterTable(
    [](int c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); });

constexpr bool isBlankChar(unsigned char c) { return kBlankChars[c]; }
constexpr bool isIdentifierChar(unsigned char c) { return kIdentifierChars[c]; }
constexpr bool isHexDigitChar(unsigned char c) { return kHexDigitChars[c]; }

// ASCII-only upper-casing, the folding every word-list comparison uses.
constexpr char foldToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; }

} // namespace qm
