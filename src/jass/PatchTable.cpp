// Reading the patch table and ranking its patches.
#include "jass/PatchTable.h"

#include "jass/BuiltinTables.h"

#include <algorithm>

namespace jass {

// Each row is cut at its first two tabs: the text between them is the name, and the rest is read
// as a patch. Blank rows, rows starting with "#", rows with fewer than two tabs and rows whose
// patch does not parse are skipped.
PatchTable::PatchTable(std::string_view text)
{
    std::vector<std::pair<std::string, GamePatch>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view row = text.substr(start, end - start);
        // On the last row without a newline, end is text.size(), so start passes the end and the
        // loop stops.
        start = end + 1;
        // A CR LF line ending leaves a CR on the row; it is dropped so that the patch text parses.
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        if (row.empty() || row.front() == '#')
            continue;
        const std::size_t firstTab = row.find('\t');
        // The second tab is searched for only after a first tab is found; otherwise npos carries
        // through and the row is skipped.
        const std::size_t secondTab = firstTab == std::string_view::npos ? firstTab : row.find('\t', firstTab + 1);
        if (secondTab == std::string_view::npos)
            continue;
        std::optional<GamePatch> patch = GamePatch::parse(row.substr(secondTab + 1));
        if (patch)
            rows.emplace_back(std::string(row.substr(firstTab + 1, secondTab - firstTab - 1)), std::move(*patch));
    }

    // Every parsed patch is collected, sorted by comparePatches and deduplicated, so a rank is a
    // position in a strictly ascending list. For example, rows with patches B, A, B (A before B)
    // give [A, B] and ranks 1, 0, 1.
    for (const auto& row : rows)
        patches_.push_back(row.second);
    std::sort(patches_.begin(), patches_.end(),
              [](const GamePatch& a, const GamePatch& b) { return comparePatches(a, b) < 0; });
    patches_.erase(std::unique(patches_.begin(), patches_.end(),
                               [](const GamePatch& a, const GamePatch& b) { return comparePatches(a, b) == 0; }),
                   patches_.end());
    // Every row's patch is in patches_, so lower_bound lands on its equal entry. For a name that
    // appears twice, emplace keeps the rank from its first row.
    ranks_.reserve(rows.size());
    for (const auto& [name, patch] : rows) {
        const auto found = std::lower_bound(patches_.begin(), patches_.end(), patch,
                                            [](const GamePatch& a, const GamePatch& b) { return comparePatches(a, b) < 0; });
        ranks_.emplace(name, static_cast<Rank>(found - patches_.begin()));
    }
}

// The transparent hash and std::equal_to<> let a string_view look up the map without building a
// std::string.
std::optional<PatchTable::Rank> PatchTable::rankOf(std::string_view name) const
{
    const auto found = ranks_.find(name);
    if (found == ranks_.end())
        return std::nullopt;
    return found->second;
}

const PatchTable& builtinPatches()
{
    // A function-local static, built from the built-in text on the first call and then shared by
    // every later call.
    static const PatchTable table(builtinPatchTable());
    return table;
}

} // namespace jass
