// The general highlighter's value types: token kinds, comment styles and the string delimiter setting.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace qm {

// The number of each kind is what TokenKindCode reports.
enum class TGeneralTokenKind : std::uint8_t {
    ttComment = 0,
    ttMarkKey = 1,
    ttIdentifier = 2,
    ttKey = 3,
    ttEndOfLine = 4,
    ttNumber = 5,
    ttPreprocessor = 6,
    ttSpace = 7,
    ttString = 8,
    ttSymbol = 9,
    ttOther = 10,
};

// The kind's name as code and tools spell it ("ttSpace"); "" for a number outside the enumeration.
std::string_view tokenKindName(TGeneralTokenKind kind);

enum class TCommentStyle : std::uint8_t {
    csAnsiStyle = 0,
    csPasStyle = 1,
    csCStyle = 2,
    csAsmStyle = 3,
    csBasStyle = 4,
    csColonStyle = 5,
};

// A set of TCommentStyle values, one bit each.
class TCommentStyles {
public:
    constexpr TCommentStyles() = default;
    constexpr TCommentStyles(std::initializer_list<TCommentStyle> styles)
    {
        for (TCommentStyle s : styles) bits_ |= bit(s);
    }

    constexpr bool contains(TCommentStyle s) const { return (bits_ & bit(s)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr TCommentStyles &include(TCommentStyle s) { bits_ |= bit(s); return *this; }
    constexpr TCommentStyles &exclude(TCommentStyle s) { bits_ &= static_cast<std::uint8_t>(~bit(s)); return *this; }
    constexpr std::uint8_t bits() const { return bits_; }
    constexpr bool operator==(const TCommentStyles &) const = default;

private:
    static constexpr std::uint8_t bit(TCommentStyle s) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(s)); }
    std::uint8_t bits_ = 0;
};

enum class TStringDelim : std::uint8_t { sdSingleQuote = 0, sdDoubleQuote = 1 };

} // namespace qm
