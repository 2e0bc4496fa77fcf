// An ordered list of text lines with the load rules, update bracketing and sorted mode the program relies on.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A list operation that the list refuses ("List index out of bounds (3)", "String list does not
// allow duplicates", "Operation not allowed on sorted list").
class EStringListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be read or written; the message names the path.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits bytes into lines: a line ends at CR, LF or CR LF (LF CR is two breaks with an empty line
// between), a break at the very end adds no empty line, and a zero byte ends the text.
std::vector<std::string> splitTextLines(std::string_view bytes);

// Reads a file whole; throws EFileError "Cannot open file <path>" when it cannot be opened.
std::string readFileBytes(const std::string &path);

// ASCII-only case-insensitive comparison: negative, zero or positive.
int compareTextNoCase(std::string_view a, std::string_view b);

class TStringList {
public:
    // Whether the list keeps itself sorted (ASCII letters compared without case) and how it treats
    // an added entry equal to one already present.
    enum class Duplicates { Accept, Ignore, Error };

    TStringList() = default;
    TStringList(bool sorted, Duplicates duplicates) : sorted_(sorted), duplicates_(duplicates) {}

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const std::string &operator[](std::size_t index) const { return items_[index]; }
    const std::string &at(std::size_t index) const;
    const std::vector<std::string> &items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Adds an entry; in sorted mode at its sorted place. Returns the entry's index, or -1 when a
    // duplicate was ignored. A duplicate in Error mode throws "String list does not allow duplicates".
    long add(std::string entry);
    void insert(std::size_t index, std::string entry); // not on a sorted list
    void set(std::size_t index, std::string entry);    // not on a sorted list
    void remove(std::size_t index);
    void clear();
    void assign(const std::vector<std::string> &entries);

    // Index of an entry equal to the text (ASCII case ignored), or -1. Binary search when sorted.
    long indexOf(std::string_view text) const;
    bool sorted() const { return sorted_; }

    // Loading replaces the content by the lines of the bytes or of the file.
    void loadFromBytes(std::string_view bytes);
    void loadFromFile(const std::string &path);
    // The lines joined with CR LF after each, as the text of the list.
    std::string text() const;

    void beginUpdate() { ++updateCount_; }
    void endUpdate() { if (updateCount_ > 0) --updateCount_; }
    bool updating() const { return updateCount_ > 0; }

private:
    // Where an entry belongs in the sorted order, and whether an equal entry is there.
    std::pair<std::size_t, bool> findSorted(std::string_view text) const;
    void checkIndex(std::size_t index) const;
    void refuseWhenSorted() const;

    std::vector<std::string> items_;
    bool sorted_ = false;
    Duplicates duplicates_ = Duplicates::Accept;
    int updateCount_ = 0;
};

} // namespace qm
