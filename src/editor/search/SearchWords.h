// Word characters as the search sees them in either encoding: whole-word matches and the word the find bar starts with.
#pragma once

#include "editor/model/TextEncoding.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace qm {

// A word is a run of letters, digits and "_". In Windows-1252 these are LetterCase's bytes; in UTF-8
// they are the letters, marks and digits of every script (Unicode categories L, M and N), so a
// Cyrillic or Chinese word is a word while "«", "—" or "，" bound one. A byte that is no valid
// UTF-8 is no word character.

// Whether the character that starts at byte `at` is a word character (false at or past the end).
bool wordCharacterAt(std::string_view text, std::size_t at, TextEncoding encoding);
// Whether the character that ends right before byte `at` is one (false at the start).
bool wordCharacterBefore(std::string_view text, std::size_t at, TextEncoding encoding);
// The word that holds or touches byte `at`, as bytes [first, second); empty at `at` when neither
// neighbour is a word character.
std::pair<std::size_t, std::size_t> wordAround(std::string_view text, std::size_t at, TextEncoding encoding);

} // namespace qm
