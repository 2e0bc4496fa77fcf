// Word characters of Windows-1252 bytes by LetterCase, of UTF-8 characters by their Unicode category (ICU).
#include "SearchWords.h"

#include "LetterCase.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace qm {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

bool isWordCharacter(char32_t c)
{
    if (c < 0x80) return isWordByte(static_cast<unsigned char>(c)); // ASCII: the same in both encodings
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// The UTF-8 character that ends right before byte `at`, with its length; U+FFFD for a stray byte.
DecodedChar utf8CharacterBefore(std::string_view text, std::size_t at)
{
    std::size_t lead = at - 1;
    while (lead > 0 && at - lead < 4 && isContinuation(static_cast<unsigned char>(text[lead]))) --lead;
    const DecodedChar decoded = decodeUtf8At(text, lead);
    if (lead + static_cast<std::size_t>(decoded.length) == at) return decoded;
    return {U'\uFFFD', 1};
}

} // namespace

bool wordCharacterAt(std::string_view text, std::size_t at, TextEncoding encoding)
{
    if (at >= text.size()) return false;
    const auto b = static_cast<unsigned char>(text[at]);
    if (encoding == TextEncoding::Windows1252 || b < 0x80) return isWordByte(b);
    return isWordCharacter(decodeUtf8At(text, at).character);
}

bool wordCharacterBefore(std::string_view text, std::size_t at, TextEncoding encoding)
{
    if (at == 0 || at > text.size()) return false;
    const auto b = static_cast<unsigned char>(text[at - 1]);
    if (encoding == TextEncoding::Windows1252 || b < 0x80) return isWordByte(b);
    return isWordCharacter(utf8CharacterBefore(text, at).character);
}

std::pair<std::size_t, std::size_t> wordAround(std::string_view text, std::size_t at, TextEncoding encoding)
{
    std::size_t begin = std::min(at, text.size());
    std::size_t end = begin;
    while (wordCharacterBefore(text, begin, encoding))
        begin -= encoding == TextEncoding::Utf8 ? static_cast<std::size_t>(utf8CharacterBefore(text, begin).length) : 1;
    while (wordCharacterAt(text, end, encoding))
        end += encoding == TextEncoding::Utf8 ? static_cast<std::size_t>(decodeUtf8At(text, end).length) : 1;
    return {begin, end};
}

} // namespace qm
