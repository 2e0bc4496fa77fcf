// "Did you mean" for undeclared names, from an index of near spellings instead of a scan of all names.
#pragma once

#include "jass/NameTable.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace jass {

// Every declared name is indexed under its lower-case spelling and each spelling with one
// character left out. Two names within one edit (or one substitution or swap) share a key, so a
// query looks up a few keys and measures only the names found there. The index is built at the
// first query, so a script without errors never pays for it.
class NameSuggester {
public:
    // Longer names are neither indexed nor suggested: nobody mistypes them into a near name.
    static constexpr std::size_t kMaxLength = 64;

    // Marks a name as declared; it joins the index now if the index exists, else when it is built.
    void noteDeclared(NameTable& names, NameId name);

    // The declared name closest to the spelling that `fits` accepts, or kNone when none is close.
    NameId suggest(NameTable& names, std::string_view spelling, const std::function<bool(NameId)>& fits);

private:
    struct Entry {
        std::uint64_t key = 0;
        NameId name = kNone;
    };
    void build(NameTable& names);
    void index(NameTable& names, NameId name);
    void insert(std::uint64_t key, NameId name);
    void grow();

    bool built_ = false;
    std::vector<Entry> slots_;
    std::size_t used_ = 0;
};

// Optimal string alignment distance (edits plus swaps of neighbours), ignoring case.
std::uint32_t editDistance(std::string_view a, std::string_view b);

} // namespace jass
