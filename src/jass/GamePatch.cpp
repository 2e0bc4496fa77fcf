// Reading and ordering game patch numbers.
#include "jass/GamePatch.h"

#include <algorithm>

namespace jass {
namespace {

// Each patch number has at least two dot-separated fields ("1.27"), which parse enforces.
constexpr std::size_t kMinFields = 2;
// Most fields a patch number may have; parse refuses a fifth field, and shortName drops the
// fourth.
constexpr std::size_t kMaxFields = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// Reads a run of decimal digits and then a suffix made only of lower-case letters; "24a" gives
// {24, "a"}. Empty text, a field that starts with no digit, or any other character refuses the
// field.
std::optional<PatchField> parseField(std::string_view text)
{
    std::size_t at = 0;
    std::uint64_t number = 0;
    while (at < text.size() && isDigit(text[at])) {
        number = number * 10 + static_cast<std::uint64_t>(text[at] - '0');
        // Checked after every digit, so a value too large for 32 bits is refused before it can
        // overflow the 64-bit accumulator.
        if (number > 0xFFFFFFFFu)
            return std::nullopt;
        ++at;
    }
    if (at == 0)
        return std::nullopt;
    const std::string_view suffix = text.substr(at);
    if (!std::all_of(suffix.begin(), suffix.end(), isLower))
        return std::nullopt;
    return PatchField{static_cast<std::uint32_t>(number), std::string(suffix)};
}

// Returns -1, 0 or 1, comparing numbers first and then suffixes as strings. The empty suffix sorts
// first, so {24, ""} < {24, "a"} < {24, "b"}.
int compareField(const PatchField& a, const PatchField& b)
{
    if (a.number != b.number)
        return a.number < b.number ? -1 : 1;
    const int bySuffix = a.suffix.compare(b.suffix);
    return bySuffix < 0 ? -1 : (bySuffix > 0 ? 1 : 0);
}

// Compares the fields both patches write; 0 when one is a prefix of the other.
int compareCommonFields(const GamePatch& a, const GamePatch& b)
{
    const std::size_t common = std::min(a.fields.size(), b.fields.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const int order = compareField(a.fields[i], b.fields[i]))
            return order;
    }
    return 0;
}

} // namespace

// Splits the text at every dot and parses each piece as a field. "1.29.2.9231" gives four fields.
// "1..2" fails on its empty middle field, and "1" fails because it has only one field.
std::optional<GamePatch> GamePatch::parse(std::string_view text)
{
    GamePatch patch;
    patch.text = std::string(text);
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        const std::optional<PatchField> field =
            parseField(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        // Reaching this with four fields already stored means a fifth field is present, so the
        // whole text is refused.
        if (!field || patch.fields.size() == kMaxFields)
            return std::nullopt;
        patch.fields.push_back(*field);
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (patch.fields.size() < kMinFields)
        return std::nullopt;
    return patch;
}

// For "1.29.2.9231", cutting at the last dot gives "1.29.2". Texts with fewer fields are returned
// as written.
std::string GamePatch::shortName() const
{
    if (fields.size() < kMaxFields)
        return text;
    return text.substr(0, text.rfind('.'));
}

// A tie on the shared fields is settled by field count, so "1.29" < "1.29.2".
int comparePatches(const GamePatch& a, const GamePatch& b)
{
    if (const int order = compareCommonFields(a, b))
        return order;
    if (a.fields.size() == b.fields.size())
        return 0;
    return a.fields.size() < b.fields.size() ? -1 : 1;
}

// Target "1.29" with introduced "1.29.2" compares only "1.29" against "1.29", so it gives 0 and
// returns true. Target "1.28" with introduced "1.29" gives 1 and returns false.
bool patchCovers(const GamePatch& target, const GamePatch& introduced)
{
    return compareCommonFields(introduced, target) <= 0;
}

} // namespace jass
