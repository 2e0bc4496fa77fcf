// Colour values as the program stores them: 0x00BBGGRR, system colours and the "no colour" marker.
#pragma once

#include <cstdint>

namespace qm {

using TColor = std::uint32_t;

// A system colour is 0x80000000 plus the system colour index; it is resolved when drawing.
constexpr TColor kSystemColorBase = 0x80000000u;

// Its top byte is 0x1F, not 0x80, so isSystemColor is false for it.
constexpr TColor clNone = 0x1FFFFFFFu;

constexpr TColor clBlack = 0x00000000u;
// Values are stored as 0x00BBGGRR, so red sits in the lowest byte: maroon is red 0x80 with no
// green or blue.
constexpr TColor clMaroon = 0x00000080u;
constexpr TColor clGreen = 0x00008000u;
constexpr TColor clNavy = 0x00800000u;
constexpr TColor clGray = 0x00808080u;
constexpr TColor clSilver = 0x00C0C0C0u;
constexpr TColor clRed = 0x000000FFu;
constexpr TColor clBlue = 0x00FF0000u;
constexpr TColor clWhite = 0x00FFFFFFu;

// System colour indexes used by the program.
enum class SystemColor : std::uint8_t {
    Window = 5,
    WindowText = 8,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    BtnHighlight = 20,
};

// For example, Window becomes 0x80000005.
constexpr TColor systemColor(SystemColor index) { return kSystemColorBase + static_cast<TColor>(index); }

constexpr TColor clWindow = systemColor(SystemColor::Window);
constexpr TColor clWindowText = systemColor(SystemColor::WindowText);
constexpr TColor clHighlight = systemColor(SystemColor::Highlight);
constexpr TColor clHighlightText = systemColor(SystemColor::HighlightText);
constexpr TColor clBtnFace = systemColor(SystemColor::BtnFace);
constexpr TColor clBtnShadow = systemColor(SystemColor::BtnShadow);
constexpr TColor clGrayText = systemColor(SystemColor::GrayText);
constexpr TColor clBtnText = systemColor(SystemColor::BtnText);
constexpr TColor clBtnHighlight = systemColor(SystemColor::BtnHighlight);

// Only the top byte is tested, so any value from 0x80000000 to 0x80FFFFFF counts as a system
// colour.
constexpr bool isSystemColor(TColor c) { return (c & 0xFF000000u) == kSystemColorBase; }
// Only the low byte is kept, matching systemColor, whose indexes all fit below 256.
constexpr std::uint8_t systemColorIndex(TColor c) { return static_cast<std::uint8_t>(c & 0xFFu); }

// For a system colour, redOf returns the index and the other channels zero, so these extractors
// are meaningful only after checking isSystemColor.
constexpr std::uint8_t redOf(TColor c) { return static_cast<std::uint8_t>(c & 0xFFu); }
constexpr std::uint8_t greenOf(TColor c) { return static_cast<std::uint8_t>((c >> 8) & 0xFFu); }
constexpr std::uint8_t blueOf(TColor c) { return static_cast<std::uint8_t>((c >> 16) & 0xFFu); }
constexpr TColor rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // For example, rgb(0x12, 0x34, 0x56) gives 0x00563412, with the top byte left zero.
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

} // namespace qm
