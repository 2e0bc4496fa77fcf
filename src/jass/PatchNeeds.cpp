// Collecting a script's library names and saying which game patch they need.
#include "jass/PatchNeeds.h"

#include "jass/BuiltinTables.h"
#include "jass/Session.h"

#include <algorithm>

namespace jass {

void PatchNeeds::note(NameId name, std::string_view text, std::uint32_t line, std::uint32_t column,
                      PatchTable::Rank rank)
{
    // Grows past the new id with half the current size as headroom, so ids that arrive one after
    // another do not resize each time. New entries are 0, meaning not used.
    if (name >= useOfName_.size())
        useOfName_.resize(static_cast<std::size_t>(name) + 1 + useOfName_.size() / 2, 0);
    // Only the first use of a name is kept, with its line and column. Later uses are ignored.
    if (useOfName_[name] != 0)
        return;
    uses_.push_back({std::string(text), line, column, rank});
    useOfName_[name] = static_cast<std::uint32_t>(uses_.size());
}

const GamePatch& PatchNeeds::neededPatch() const
{
    static const GamePatch kNone{"1.00", {{1, ""}, {0, ""}}};
    // Without any uses the answer is patch 0 of the table, or the fixed 1.00 entry when the table
    // has no patches.
    if (uses_.empty())
        return table_.patchCount() > 0 ? table_.patch(0) : kNone;
    // Rank is the patch's position in the table, and a higher rank means a newer patch.
    const auto newest = std::max_element(uses_.begin(), uses_.end(),
                                         [](const LibraryUse& a, const LibraryUse& b) { return a.rank < b.rank; });
    return table_.patch(newest->rank);
}

std::vector<LibraryUse> PatchNeeds::newestUses(std::size_t limit) const
{
    std::vector<LibraryUse> sorted = uses_;
    // uses_ is in order of first use already; a stable sort keeps that order within a patch.
    std::stable_sort(sorted.begin(), sorted.end(), [](const LibraryUse& a, const LibraryUse& b) { return a.rank > b.rank; });
    if (sorted.size() > limit)
        sorted.resize(limit);
    return sorted;
}

std::string describePatchNeeds(const PatchNeeds& needs)
{
    std::string text = "This script runs on game patch " + needs.neededPatch().shortName() + " and later.";
    if (needs.empty())
        return text + " It uses no library names.";
    text += " Newest library names it uses: ";
    // The list is cut to kNewestUsesShown names, so the sentence stays short even for scripts that
    // use many library names.
    const std::vector<LibraryUse> newest = needs.newestUses(kNewestUsesShown);
    for (std::size_t i = 0; i < newest.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += newest[i].name + " (line " + std::to_string(newest[i].line) + ")";
    }
    return text + ".";
}

// Loads the built-in library table into a fresh Session before checking the script, so library
// names resolve. It passes no file options, and any errors the check finds do not change the
// sentence.
std::string scriptPatchReport(std::string script)
{
    Session session;
    session.loadLibraryTable(std::string(builtinLibraryTable()));
    PatchNeeds needs(builtinPatches());
    session.check("script", std::move(script), {}, &needs);
    return describePatchNeeds(needs);
}

} // namespace jass
