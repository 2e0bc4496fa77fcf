// A highlighter's word list: sorted, duplicates dropped, with a membership test that ignores ASCII letter case.
#pragma once

#include "UpperCaseWordIndex.h"
#include "platform/StringList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Entries stay in case-insensitive sorted order and an entry equal to one present (ASCII letters
// compared without case) is dropped. Besides the list itself it keeps an index of the entries'
// upper-case forms, updated by every change, so a membership test is one hash lookup instead of a
// binary search with case-folding comparisons; both give the same answers.
class TSynWordList {
public:
    TSynWordList() = default;
    TSynWordList(const TSynWordList &) = delete;
    TSynWordList &operator=(const TSynWordList &) = delete;

    std::size_t count() const { return words_.count(); }
    bool empty() const { return words_.empty(); }
    const std::string &operator[](std::size_t index) const { return words_[index]; }
    const std::string &at(std::size_t index) const { return words_.at(index); }
    const std::vector<std::string> &items() const { return words_.items(); }
    auto begin() const { return words_.begin(); }
    auto end() const { return words_.end(); }

    // Adds a word at its sorted place; -1 when an equal entry is present and the word was dropped.
    long add(std::string word);
    void remove(std::size_t index);
    void clear();
    // Replaces the content by the given words, sorted, duplicates dropped.
    void assign(const std::vector<std::string> &words);

    // Index of the entry equal to the text (ASCII case ignored), or -1.
    long indexOf(std::string_view text) const { return words_.indexOf(text); }
    // The entries joined with CR LF after each.
    std::string text() const { return words_.text(); }

    // Whether the word, in any letter case, is an entry. Allocates nothing.
    bool contains(std::string_view word) const;
    // The same for a word already upper-cased (ASCII a-z folded to A-Z) by the caller, optionally
    // with its hash from upperCaseHash, so one hash serves lookups in several lists.
    bool containsUpperCase(std::string_view upperWord) const { return upperCaseIndex_.contains(upperWord); }
    bool containsUpperCase(std::string_view upperWord, std::uint64_t hash) const
    {
        return upperCaseIndex_.contains(upperWord, hash);
    }
    static std::uint64_t upperCaseHash(std::string_view upperWord) { return TUpperCaseWordIndex::hashOf(upperWord); }
    // False when no entry has the length, so the word need not be folded or hashed at all.
    bool mayHoldLength(std::size_t length) const { return length <= longest_ && upperCaseIndex_.mayHoldLength(length); }

private:
    void indexEntry(const std::string &word);

    TStringList words_{true, TStringList::Duplicates::Ignore};
    TUpperCaseWordIndex upperCaseIndex_;
    std::size_t longest_ = 0; // an upper bound: removals do not shrink it
};

} // namespace qm
