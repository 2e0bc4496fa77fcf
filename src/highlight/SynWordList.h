// A highlighter's word list: sorted, duplicates dropped, with a membership test that ignores ASCII letter case.
#pragma once

#include "platform/StringList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qm {

// Entries stay in case-insensitive sorted order and an entry equal to one present (ASCII letters
// compared without case) is dropped. Besides the list itself it keeps an index of the entries'
// upper-case forms, updated by every change, so a membership test is one hash lookup instead of a
// binary search with case-folding comparisons.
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
    // The same for a word already upper-cased (ASCII a-z folded to A-Z) by the caller.
    bool containsUpperCase(std::string_view upperWord) const;
    // No entry is longer than this, so a longer word need not be looked up at all.
    std::size_t longestEntryLength() const { return longest_; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    void indexEntry(const std::string &word);

    TStringList words_{true, TStringList::Duplicates::Ignore};
    std::unordered_set<std::string, TextHash, std::equal_to<>> upperCaseIndex_;
    std::size_t longest_ = 0; // an upper bound: removals do not shrink it
};

} // namespace qm
