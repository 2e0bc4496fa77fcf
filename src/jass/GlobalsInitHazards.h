// Natives that misbehave when called from a global's initial value, with what goes wrong.
#pragma once

#include <string_view>

namespace jass {

struct GlobalsInitHazard {
    std::string_view native;
    std::string_view consequence;
};

// Global initial values run while the map loads, before the game has set everything up.
inline constexpr GlobalsInitHazard kGlobalsInitHazards[] = {
    {"CreateLeaderboard", "crashes the game"},
    {"CreateMultiboard", "crashes the game"},
    {"CreateQuest", "crashes the game"},
    {"CreateRegion", "crashes the game when the game is saved"},
    {"GetObjectName", "crashes the game"},
    {"OrderId", "always gives 0 there"},
    {"OrderId2String", "always gives null there"},
    {"UnitId2String", "always gives null there"},
};

inline std::string_view globalsInitHazard(std::string_view native)
{
    for (const GlobalsInitHazard& hazard : kGlobalsInitHazards) {
        if (hazard.native == native)
            return hazard.consequence;
    }
    return {};
}

} // namespace jass
