// The string list: load rules, sorted insertion and the list errors.
#include "StringList.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace qm {

namespace {
// Folds only a to z to upper case; bytes of 0x80 and above compare as they are, so non-ASCII
// letters keep their case.
unsigned char foldAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }
} // namespace

// Returns the difference of the first differing folded bytes ("a" against "B" gives 65 - 66 = -1);
// when one text is a prefix of the other the shorter comes first, so "ab" sorts before "ABC".
int compareTextNoCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = foldAscii(static_cast<unsigned char>(a[i]));
        const int cb = foldAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca - cb;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::vector<std::string> splitTextLines(std::string_view bytes)
{
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.substr(start, i - start));
        // A CR directly followed by LF is one break; an LF followed by CR ends the line at the LF
        // and then an empty line at the CR.
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Only text after the last break makes a final line, so "a\r\n" gives ["a"] and empty bytes
    // give no lines.
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string readFileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFileError("Cannot open file " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A read failure after opening is reported with the same message as a failed open.
    if (in.bad()) throw EFileError("Cannot open file " + path);
    return bytes;
}

const std::string &TStringList::at(std::size_t index) const
{
    checkIndex(index);
    return items_[index];
}

void TStringList::checkIndex(std::size_t index) const
{
    if (index >= items_.size()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TStringList::refuseWhenSorted() const
{
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
}

// The binary search depends on items_ being in compareTextNoCase order, which sorted-mode add
// keeps and insert and set refuse to break; lower_bound gives the first place not before the text,
// so among equal entries the first one.
std::pair<std::size_t, bool> TStringList::findSorted(std::string_view text) const
{
    auto it = std::lower_bound(items_.begin(), items_.end(), text,
                               [](const std::string &item, std::string_view t) { return compareTextNoCase(item, t) < 0; });
    const bool found = it != items_.end() && compareTextNoCase(*it, text) == 0;
    return {static_cast<std::size_t>(it - items_.begin()), found};
}

long TStringList::add(std::string entry)
{
    if (!sorted_) {
        if (duplicates_ != Duplicates::Accept && indexOf(entry) >= 0) {
            if (duplicates_ == Duplicates::Error) throw EStringListError("String list does not allow duplicates");
            return -1;
        }
        items_.push_back(std::move(entry));
        return static_cast<long>(items_.size() - 1);
    }
    auto [place, found] = findSorted(entry);
    // With Accept, an equal entry goes before the ones already present, at the place findSorted
    // reports.
    if (found && duplicates_ != Duplicates::Accept) {
        if (duplicates_ == Duplicates::Error) throw EStringListError("String list does not allow duplicates");
        return -1;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(place), std::move(entry));
    return static_cast<long>(place);
}

void TStringList::insert(std::size_t index, std::string entry)
{
    refuseWhenSorted();
    // An index equal to the count is allowed here and appends, which checkIndex would refuse.
    if (index > items_.size()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
}

void TStringList::set(std::size_t index, std::string entry)
{
    refuseWhenSorted();
    checkIndex(index);
    items_[index] = std::move(entry);
}

void TStringList::remove(std::size_t index)
{
    checkIndex(index);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TStringList::clear() { items_.clear(); }

void TStringList::assign(const std::vector<std::string> &entries)
{
    beginUpdate();
    clear();
    // In sorted mode each entry goes through add, so the order and the duplicate rule apply;
    // unsorted, the entries are copied as given, without the duplicate check add makes.
    if (sorted_) {
        for (const auto &e : entries) add(e);
    } else {
        items_ = entries;
    }
    endUpdate();
}

long TStringList::indexOf(std::string_view text) const
{
    if (sorted_) {
        auto [place, found] = findSorted(text);
        return found ? static_cast<long>(place) : -1;
    }
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (compareTextNoCase(items_[i], text) == 0) return static_cast<long>(i);
    return -1;
}

void TStringList::loadFromBytes(std::string_view bytes) { assign(splitTextLines(bytes)); }

void TStringList::loadFromFile(const std::string &path) { loadFromBytes(readFileBytes(path)); }

// Every line, the last too, is followed by CR LF, so an empty list gives "" and ["a"] gives
// "a\r\n", which splitTextLines reads back as ["a"].
std::string TStringList::text() const
{
    std::string out;
    for (const auto &item : items_) {
        out += item;
        out += "\r\n";
    }
    return out;
}

} // namespace qm
