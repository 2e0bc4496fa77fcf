// The word list: keeps the upper-case index in step with the sorted list.
#include "SynWordList.h"

#include "CharacterClasses.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {
std::string upperCased(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), foldToUpper);
    return upper;
}

// Long enough for every word a lookup is likely to meet; longer words go the slow way.
constexpr std::size_t kFoldBufferSize = 128;
} // namespace

void TSynWordList::indexEntry(const std::string &word)
{
    upperCaseIndex_.insert(upperCased(word));
    longest_ = std::max(longest_, word.size());
}

long TSynWordList::add(std::string word)
{
    const long index = words_.add(word);
    if (index >= 0) indexEntry(word);
    return index;
}

void TSynWordList::remove(std::size_t index)
{
    const std::string upper = upperCased(words_.at(index));
    words_.remove(index);
    upperCaseIndex_.erase(upper);
}

void TSynWordList::clear()
{
    words_.clear();
    upperCaseIndex_.clear();
    longest_ = 0;
}

void TSynWordList::assign(const std::vector<std::string> &words)
{
    clear();
    for (const auto &word : words) add(word);
}

bool TSynWordList::contains(std::string_view word) const
{
    if (!mayHoldLength(word.size())) return false;
    if (word.size() > kFoldBufferSize) return indexOf(word) >= 0;
    std::array<char, kFoldBufferSize> buffer;
    std::transform(word.begin(), word.end(), buffer.begin(), foldToUpper);
    return containsUpperCase(std::string_view(buffer.data(), word.size()));
}

} // namespace qm
