// One UTF-8 character at a time: what starts at a byte, and the bytes of a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// The character that starts at bytes[at] and how many bytes it takes; an invalid or cut-off sequence
// gives U+FFFD for its first byte alone. `at` must lie inside the bytes.
struct DecodedChar {
    char32_t character;
    int length;
};
DecodedChar decodeUtf8At(std::string_view bytes, std::size_t at);
void appendUtf8(std::string &out, char32_t character);

} // namespace qm
