// Which game patch brought each declaration of the library (patches.tsv).
#pragma once

#include "jass/GamePatch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace jass {

// The table has a row per declaration, "KIND<TAB>NAME<TAB>PATCH", after comment lines that start
// with "#"; PATCH "-" (or anything that is no patch number) means the patch is not known, and
// such a name is left out. The distinct patches are ranked oldest first, so comparing two
// declarations' patches is comparing two small numbers.
class PatchTable {
public:
    using Rank = std::uint16_t;

    PatchTable() = default;
    explicit PatchTable(std::string_view text);

    // The rank of the patch that brought a library name; none for a name the table does not know.
    std::optional<Rank> rankOf(std::string_view name) const;
    const GamePatch& patch(Rank rank) const { return patches_[rank]; }
    std::size_t patchCount() const { return patches_.size(); }
    std::size_t nameCount() const { return ranks_.size(); }

    // The patch that brought a name, if the table knows it.
    const GamePatch* patchOf(std::string_view name) const
    {
        const std::optional<Rank> rank = rankOf(name);
        return rank ? &patches_[*rank] : nullptr;
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<GamePatch> patches_; // oldest first, no two equal
    std::unordered_map<std::string, Rank, NameHash, std::equal_to<>> ranks_;
};

// The table built into the program, read once.
const PatchTable& builtinPatches();

} // namespace jass
