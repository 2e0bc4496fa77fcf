// The one integer conversion with a default that every part of the program uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

// Reads a whole text as a signed 32-bit integer: leading spaces skipped, then either an optional
// "+" or "-" and decimal digits (within signed 32 bits), or a hexadecimal number after "$", "x",
// "X", "0x" or "0X" (within 32 bits, read as signed). Anything else, the empty text and text with
// trailing characters included, gives no value.
std::optional<std::int32_t> parseInt32(std::string_view text);

// parseInt32 with a default for text that is not such a number.
inline std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback)
{
    return parseInt32(text).value_or(fallback);
}

} // namespace qm
