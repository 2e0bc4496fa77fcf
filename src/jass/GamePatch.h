// Game patch numbers ("1.24a", "1.29.2.9231") and the order the game's releases came in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jass {

// One dot-separated field: a number with an optional letter suffix ("24a").
struct PatchField {
    std::uint32_t number = 0;
    std::string suffix;

    friend bool operator==(const PatchField&, const PatchField&) = default;
};

struct GamePatch {
    std::string text; // as written
    std::vector<PatchField> fields;

    // "1.27", "1.24a", "1.29.2.9231": two to four fields of digits, each with an optional run of
    // lower-case letters. Anything else is no patch number.
    static std::optional<GamePatch> parse(std::string_view text);

    // The patch as users name it: the build number (a fourth field) left off, "1.29.2".
    std::string shortName() const;
};

// Field by field, numerically, the suffix after the number ("1.24" < "1.24a" < "1.24b" < "1.25");
// where one patch's fields are a prefix of the other's, the shorter one is older.
int comparePatches(const GamePatch& a, const GamePatch& b);

// True when a script that targets `target` may use something that came with `introduced`: it came
// no later, comparing only the fields both write, so "1.29" covers every "1.29.x".
bool patchCovers(const GamePatch& target, const GamePatch& introduced);

} // namespace jass
