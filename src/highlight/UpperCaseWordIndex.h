// A hash set of upper-case words tuned for the identifier lookup: open addressing, no allocation per lookup.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Holds its own copies of the words. A lookup hashes the word once (hashOf) and may reuse the hash
// for several indexes, which is how one identifier is checked against both word lists.
class TUpperCaseWordIndex {
public:
    static std::uint64_t hashOf(std::string_view word);

    void insert(std::string_view word);
    void erase(std::string_view word);
    void clear();

    // One bit per word length (the last bit for every length from 63 up): most identifiers of a
    // script have a length that settles the question before any hashing.
    bool mayHoldLength(std::size_t length) const { return (lengthMask_ >> std::min<std::size_t>(length, 63)) & 1u; }

    bool contains(std::string_view word) const { return contains(word, hashOf(word)); }
    bool contains(std::string_view word, std::uint64_t hash) const
    {
        if (!mayHoldLength(word.size())) return false;
        for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const Slot &s = slots_[slot];
            if (s.word == 0) return false;
            if (s.hash == static_cast<std::uint32_t>(hash) && words_[s.word - 1] == word) return true;
        }
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t word = 0; // index into words_ plus one; 0 marks an empty slot
    };

    void place(std::uint32_t word, std::uint64_t hash);
    void rebuild(std::size_t slotCount);

    std::vector<std::string> words_;
    std::vector<Slot> slots_ = std::vector<Slot>(1);
    std::size_t mask_ = 0;
    std::uint64_t lengthMask_ = 0;
};

} // namespace qm
