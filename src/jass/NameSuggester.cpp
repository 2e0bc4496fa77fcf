// The near-spelling index behind "did you mean".
#include "jass/NameSuggester.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace jass {
namespace {

// Lowers ASCII letters only. Every other byte, including UTF-8 bytes, is left as it is.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Calls emit with the key of the lower-case spelling and of each spelling with one character left out.
template <typename Emit>
void forEachKey(std::string_view spelling, Emit emit)
{
    // The fixed buffers hold kMaxLength characters; both callers drop longer spellings first.
    // "abc" yields the keys of "abc", "bc", "ac" and "ab", so n + 1 keys in all.
    std::array<char, NameSuggester::kMaxLength> buffer{};
    const std::size_t n = spelling.size();
    std::transform(spelling.begin(), spelling.end(), buffer.begin(), lower);
    emit(hashName(std::string_view(buffer.data(), n)));
    std::array<char, NameSuggester::kMaxLength> shorter{};
    for (std::size_t skip = 0; skip < n; ++skip) {
        std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(skip), shorter.begin());
        std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(skip + 1), buffer.begin() + static_cast<std::ptrdiff_t>(n),
                  shorter.begin() + static_cast<std::ptrdiff_t>(skip));
        emit(hashName(std::string_view(shorter.data(), n - 1)));
    }
}

} // namespace

// Keeps three rows of the table: before (row i-2, used for swaps), previous (row i-1) and current.
// The rows rotate after each pass, so previous holds the final row. Comparing "ab" with "BA" gives
// 1, through the swap case. An empty a returns b's length.
std::uint32_t editDistance(std::string_view a, std::string_view b)
{
    const std::size_t m = b.size();
    std::vector<std::uint32_t> before(m + 1), previous(m + 1), current(m + 1);
    std::iota(previous.begin(), previous.end(), 0u);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<std::uint32_t>(i);
        for (std::size_t j = 1; j <= m; ++j) {
            const bool same = lower(a[i - 1]) == lower(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0u : 1u)});
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        // After both swaps, before holds the row for i-1 and current holds a stale row. Every one
        // of its cells is rewritten in the next pass.
        before.swap(previous);
        previous.swap(current);
    }
    return previous[m];
}

// The suggestible flag stops a name from being indexed twice. Before the first query only the flag
// is set, and build picks the name up later.
void NameSuggester::noteDeclared(NameTable& names, NameId name)
{
    if (names[name].suggestible)
        return;
    names[name].suggestible = true;
    if (built_)
        index(names, name);
}

void NameSuggester::build(NameTable& names)
{
    built_ = true;
    // The slot count must stay a power of two, because probing masks with size - 1.
    slots_.assign(4096, Entry{});
    for (NameId name = 0; name < names.size(); ++name) {
        if (names[name].suggestible)
            index(names, name);
    }
}

void NameSuggester::index(NameTable& names, NameId name)
{
    const std::string_view text = names[name].text;
    if (text.size() > kMaxLength)
        return;
    forEachKey(text, [&](std::uint64_t key) { insert(key, name); });
}

// Uses linear probing and keeps the table at most half full, so every probe meets an empty slot.
// One name can be stored twice under the same key: "aab" gives "ab" once for each a left out.
void NameSuggester::insert(std::uint64_t key, NameId name)
{
    if ((used_ + 1) * 2 > slots_.size())
        grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = key & mask;
    while (slots_[slot].name != kNone)
        slot = (slot + 1) & mask;
    slots_[slot] = {key, name};
    ++used_;
}

// used_ is reset because insert counts each entry again as it is moved. The doubled table has room
// for all of them, so no further grow happens during the move.
void NameSuggester::grow()
{
    std::vector<Entry> old(slots_.size() * 2, Entry{});
    old.swap(slots_);
    used_ = 0;
    for (const Entry& entry : old) {
        if (entry.name != kNone)
            insert(entry.key, entry.name);
    }
}

// Returns kNone for an empty spelling or one longer than kMaxLength. The index is built on the
// first call.
NameId NameSuggester::suggest(NameTable& names, std::string_view spelling, const std::function<bool(NameId)>& fits)
{
    if (spelling.empty() || spelling.size() > kMaxLength)
        return kNone;
    if (!built_)
        build(names);
    // Spellings of up to 2 characters allow distance 0, so only a case-different match. Up to 5
    // characters allow 1 edit, and longer spellings allow 2. For example, "Foo" allows 1.
    const std::uint32_t maxDistance = spelling.size() <= 2 ? 0 : spelling.size() <= 5 ? 1 : 2;
    NameId best = kNone;
    // Starting above the limit lets the first fitting candidate that is in range win.
    std::uint32_t bestDistance = maxDistance + 1;
    std::vector<NameId> measured;
    const std::size_t mask = slots_.size() - 1;
    forEachKey(spelling, [&](std::uint64_t key) {
        // Probes from the key's home slot until it reaches an empty slot. Entries in the run that
        // carry other keys are skipped by comparing the full 64-bit key.
        for (std::size_t slot = key & mask; slots_[slot].name != kNone; slot = (slot + 1) & mask) {
            const NameId candidate = slots_[slot].name;
            // measured holds every candidate seen, including those fits rejected, so each name is
            // checked at most once even when it shows up under several keys.
            if (slots_[slot].key != key || std::find(measured.begin(), measured.end(), candidate) != measured.end())
                continue;
            measured.push_back(candidate);
            if (!fits(candidate))
                continue;
            const std::uint32_t distance = editDistance(spelling, names[candidate].text);
            // Ties go to the lower NameId, so the answer does not depend on the order in which
            // keys are probed.
            if (distance <= maxDistance && (distance < bestDistance || (distance == bestDistance && candidate < best))) {
                best = candidate;
                bestDistance = distance;
            }
        }
    });
    return best;
}

} // namespace jass
