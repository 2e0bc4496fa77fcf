// The Outline page's contents without widgets: a script's globals, natives and functions in groups, narrowed by a filter.
#pragma once


#include <string>
#include <string_view>
#include <vector>

namespace jass {
class ScriptIndex;
}

namespace qm {

struct OutlineEntry {
    std::string label; // "Name(integer a) returns nothing", "integer array counts"
    std::string name;
    int line = 0;
    int column = 0;

    bool operator==(const OutlineEntry &) const = default;
};

struct OutlineGroup {
    std::string caption; // "Types", "Globals", "Natives", "Functions"
    std::vector<OutlineEntry> entries;

    bool operator==(const OutlineGroup &) const = default;
};

// The groups in this order, entries in file order: Types (only when the script declares any),
// Globals (constants included), Natives, Functions. With a filter, only the entries whose name
// contains it, ASCII letters compared without case, as the function search compares.
std::vector<OutlineGroup> buildOutline(const jass::ScriptIndex &index, std::string_view filter);

} // namespace qm
