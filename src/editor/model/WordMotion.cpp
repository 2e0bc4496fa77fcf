// Finding word starts and word bounds within a line.
#include "WordMotion.h"

#include <algorithm>

namespace qm {

namespace {
// The unsigned cast keeps bytes of 0x80 and above from becoming negative indexes.
bool isWord(const TSynIdentChars &chars, char c) { return chars.test(static_cast<unsigned char>(c)); }
int indexOf(std::string_view text, int column)
{
    // A column of 0 or less maps to index 0, and a column past the end maps to the line's length.
    return std::clamp(column - 1, 0, static_cast<int>(text.size()));
}
} // namespace

int nextWordStart(std::string_view text, int column, const TSynIdentChars &wordChars)
{
    const int n = static_cast<int>(text.size());
    // For "ab cd" at column 2, the loops skip "b" and then the space, so the result is 4.
    int i = indexOf(text, column);
    while (i < n && isWord(wordChars, text[static_cast<std::size_t>(i)])) ++i;
    while (i < n && !isWord(wordChars, text[static_cast<std::size_t>(i)])) ++i;
    return i + 1;
}

int firstWordStart(std::string_view text, const TSynIdentChars &wordChars)
{
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n && !isWord(wordChars, text[static_cast<std::size_t>(i)])) ++i;
    // An empty line gives 1.
    return i + 1;
}

int previousWordStart(std::string_view text, int column, const TSynIdentChars &wordChars)
{
    int i = indexOf(text, column);
    while (i > 0 && !isWord(wordChars, text[static_cast<std::size_t>(i - 1)])) --i;
    // Only separators lie before the column, so no word starts before it.
    if (i == 0) return 0;
    while (i > 0 && isWord(wordChars, text[static_cast<std::size_t>(i - 1)])) --i;
    return i + 1;
}

std::pair<int, int> wordBoundsAt(std::string_view text, int column, const TSynIdentChars &wordChars)
{
    const int n = static_cast<int>(text.size());
    int at = indexOf(text, column);
    // Prefer the word under the caret; else the one that ends right before it.
    if (!(at < n && isWord(wordChars, text[static_cast<std::size_t>(at)]))) {
        // A caret just after a word selects that word. The empty range keeps the column unclamped.
        if (at > 0 && isWord(wordChars, text[static_cast<std::size_t>(at - 1)])) --at;
        else return {column, column};
    }
    int start = at;
    int end = at;
    while (start > 0 && isWord(wordChars, text[static_cast<std::size_t>(start - 1)])) --start;
    while (end < n && isWord(wordChars, text[static_cast<std::size_t>(end)])) ++end;
    // End is exclusive: "ab cd" at column 6 steps back onto "d" and gives {4, 6}.
    return {start + 1, end + 1};
}

TSynIdentChars defaultWordCharacters()
{
    TSynIdentChars chars;
    // Only ASCII letters, digits and underscore count, so bytes of 0x80 and above are never word
    // characters.
    for (int c = '0'; c <= '9'; ++c) chars.set(static_cast<std::size_t>(c));
    for (int c = 'A'; c <= 'Z'; ++c) chars.set(static_cast<std::size_t>(c));
    for (int c = 'a'; c <= 'z'; ++c) chars.set(static_cast<std::size_t>(c));
    chars.set('_');
    return chars;
}

} // namespace qm
