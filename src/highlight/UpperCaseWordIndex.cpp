// The upper-case word index: hashing eight bytes at a time and linear probing in a power-of-two table.
#include "UpperCaseWordIndex.h"

#include <algorithm>
#include <cstring>

namespace qm {

std::uint64_t TUpperCaseWordIndex::hashOf(std::string_view word)
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = word.size() * kMultiplier;
    std::size_t i = 0;
    for (; i + 8 <= word.size(); i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, word.data() + i, 8);
        hash = (hash ^ chunk) * kMultiplier;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    for (std::size_t shift = 0; i < word.size(); ++i, shift += 8)
        tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(word[i])) << shift;
    hash = (hash ^ tail) * kMultiplier;
    return hash ^ (hash >> 32);
}

void TUpperCaseWordIndex::place(std::uint32_t word, std::uint64_t hash)
{
    std::size_t slot = hash & mask_;
    while (slots_[slot].word != 0) slot = (slot + 1) & mask_;
    slots_[slot] = {static_cast<std::uint32_t>(hash), word};
}

void TUpperCaseWordIndex::rebuild(std::size_t slotCount)
{
    slots_.assign(slotCount, Slot{});
    mask_ = slotCount - 1;
    lengthMask_ = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        place(static_cast<std::uint32_t>(i + 1), hashOf(words_[i]));
        lengthMask_ |= std::uint64_t{1} << std::min<std::size_t>(words_[i].size(), 63);
    }
}

void TUpperCaseWordIndex::insert(std::string_view word)
{
    if (contains(word)) return;
    words_.emplace_back(word);
    // At most three quarters full, so probe runs stay short, an empty slot always ends a lookup,
    // and the table for the JASS library (16 KB) stays in the first-level cache.
    if (words_.size() * 4 > slots_.size() * 3) {
        rebuild(slots_.size() * 2);
        return;
    }
    place(static_cast<std::uint32_t>(words_.size()), hashOf(word));
    lengthMask_ |= std::uint64_t{1} << std::min<std::size_t>(word.size(), 63);
}

void TUpperCaseWordIndex::erase(std::string_view word)
{
    const auto found = std::find(words_.begin(), words_.end(), word);
    if (found == words_.end()) return;
    words_.erase(found);
    // Removal is rare (nothing in the program removes words one by one); rebuilding keeps probing simple.
    rebuild(slots_.size());
}

void TUpperCaseWordIndex::clear()
{
    words_.clear();
    rebuild(1);
}

} // namespace qm
