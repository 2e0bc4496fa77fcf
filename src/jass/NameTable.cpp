// Open-addressing intern table for names.
#include "jass/NameTable.h"

namespace jass {

std::uint64_t hashName(std::string_view text)
{
    // FNV-1a with a final mix: names are short, so a byte loop is as fast as anything wider.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Slots are picked with the low bits (hash & mask), so folding the high bits down lets them
    // count as well.
    h ^= h >> 29;
    return h;
}

// Keywords are interned first and get their kind set, so every keyword is bound before any text is
// read.
NameTable::NameTable()
{
    slots_.assign(1024, 0);
    mask_ = slots_.size() - 1;
    names_.reserve(512);
    for (const KeywordEntry& keyword : kKeywords)
        names_[intern(keyword.text)].keyword = keyword.kind;
}

// Slots hold id + 1, so 0 marks an empty slot. The cheap hash comparison runs before the text
// comparison.
NameId NameTable::intern(std::string_view text, std::uint64_t hash)
{
    std::uint64_t slot = hash & mask_;
    while (std::uint32_t entry = slots_[slot]) {
        const NameInfo& info = names_[entry - 1];
        if (info.hash == hash && info.text == text)
            return entry - 1;
        slot = (slot + 1) & mask_;
    }
    const auto id = static_cast<NameId>(names_.size());
    NameInfo info;
    info.text = text;
    info.hash = hash;
    names_.push_back(info);
    slots_[slot] = id + 1;
    // Growing once the table is more than half full keeps an empty slot in every probe run, so the
    // loop above always stops.
    if (names_.size() * 2 > slots_.size())
        grow();
    return id;
}

// Entries are placed again from their stored hash, so no text is hashed a second time.
void NameTable::grow()
{
    std::vector<std::uint32_t> bigger(slots_.size() * 2, 0);
    const std::uint64_t mask = bigger.size() - 1;
    for (std::uint32_t entry : slots_) {
        if (!entry)
            continue;
        std::uint64_t slot = names_[entry - 1].hash & mask;
        while (bigger[slot])
            slot = (slot + 1) & mask;
        bigger[slot] = entry;
    }
    slots_.swap(bigger);
    mask_ = mask;
}

} // namespace jass
