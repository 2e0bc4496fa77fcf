// What a script needs of the game: the library names it uses, each with its first use and patch.
#pragma once

#include "jass/NameTable.h"
#include "jass/PatchTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jass {

struct LibraryUse {
    std::string name;
    std::uint32_t line = 0;
    std::uint32_t column = 0;
    PatchTable::Rank rank = 0;

    friend bool operator==(const LibraryUse&, const LibraryUse&) = default;
};

// Filled by the file checker while it reads a script (see Session::check); keeps one entry per name.
class PatchNeeds {
public:
    explicit PatchNeeds(const PatchTable& table) : table_(table) {}

    const PatchTable& table() const { return table_; }

    void note(NameId name, std::string_view text, std::uint32_t line, std::uint32_t column, PatchTable::Rank rank);

    bool empty() const { return uses_.empty(); }

    // The oldest patch that has every library name the script uses: the newest of their patches
    // (the oldest patch of the table for a script that uses none).
    const GamePatch& neededPatch() const;

    // Up to `limit` names, newest patch first, then in the order of their first use.
    std::vector<LibraryUse> newestUses(std::size_t limit) const;

private:
    const PatchTable& table_;
    std::vector<LibraryUse> uses_;
    std::vector<std::uint32_t> useOfName_; // NameId -> index in uses_ + 1; 0 when not used yet
};

// How many names the reports list.
inline constexpr std::size_t kNewestUsesShown = 10;

// "This script runs on game patch 1.31.0 and later. Newest library names it uses:
// BlzGetUnitAbility (line 40), ..." (or that it uses no library names).
std::string describePatchNeeds(const PatchNeeds& needs);

// The sentence above for a whole script, read after the built-in library with the built-in patches;
// the script's errors do not matter here.
std::string scriptPatchReport(std::string script);

} // namespace jass
