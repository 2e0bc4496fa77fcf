// The font style set: any of bold, italic, underline and strike-out.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qm {

enum class TFontStyle : std::uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };

// A set of TFontStyle values, one bit each.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> styles)
    {
        for (TFontStyle s : styles) bits_ |= bit(s);
    }

    constexpr bool contains(TFontStyle s) const { return (bits_ & bit(s)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr TFontStyles &include(TFontStyle s) { bits_ |= bit(s); return *this; }
    constexpr TFontStyles &exclude(TFontStyle s) { bits_ &= static_cast<std::uint8_t>(~bit(s)); return *this; }
    constexpr std::uint8_t bits() const { return bits_; }
    constexpr bool operator==(const TFontStyles &) const = default;

private:
    static constexpr std::uint8_t bit(TFontStyle s) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(s)); }
    std::uint8_t bits_ = 0;
};

} // namespace qm
