// Shortcut values: a virtual-key code in the low byte plus modifier bits, and the key codes the program uses.
#pragma once

#include <cstdint>

namespace qm {

using TShortCut = std::uint16_t;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

// Virtual-key codes.
namespace vk {
constexpr std::uint8_t Back = 0x08;
constexpr std::uint8_t Tab = 0x09;
constexpr std::uint8_t Return = 0x0D;
constexpr std::uint8_t Shift = 0x10;
constexpr std::uint8_t Control = 0x11;
constexpr std::uint8_t Menu = 0x12;
constexpr std::uint8_t Escape = 0x1B;
constexpr std::uint8_t Space = 0x20;
constexpr std::uint8_t Prior = 0x21; // Page Up
constexpr std::uint8_t Next = 0x22;  // Page Down
constexpr std::uint8_t End = 0x23;
constexpr std::uint8_t Home = 0x24;
constexpr std::uint8_t Left = 0x25;
constexpr std::uint8_t Up = 0x26;
constexpr std::uint8_t Right = 0x27;
constexpr std::uint8_t Down = 0x28;
constexpr std::uint8_t Insert = 0x2D;
constexpr std::uint8_t Delete = 0x2E;
constexpr std::uint8_t Key0 = 0x30; // '0'..'9' are 0x30..0x39
constexpr std::uint8_t KeyA = 0x41; // 'A'..'Z' are 0x41..0x5A
constexpr std::uint8_t F1 = 0x70;   // F1..F12 are 0x70..0x7B
constexpr std::uint8_t F4 = 0x73;
constexpr std::uint8_t F6 = 0x75;
constexpr std::uint8_t F8 = 0x77;
} // namespace vk

constexpr TShortCut shortcut(std::uint8_t key, TShortCut modifiers = scNone)
{
    return static_cast<TShortCut>(key | modifiers);
}
constexpr std::uint8_t keyOf(TShortCut s) { return static_cast<std::uint8_t>(s & 0xFF); }
constexpr TShortCut modifiersOf(TShortCut s) { return static_cast<TShortCut>(s & (scShift | scCtrl | scAlt)); }

} // namespace qm
