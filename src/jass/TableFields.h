// Splitting a row of the library's tables into its fields.
#pragma once

#include <string_view>
#include <vector>

namespace jass {

// The parts of `text` between separators, empty ones included: "a\t\tb" gives "a", "", "b".
std::vector<std::string_view> splitFields(std::string_view text, char separator);

} // namespace jass
