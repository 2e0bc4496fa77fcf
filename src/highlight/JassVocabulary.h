// The JASS vocabulary: the language's keywords and the library's names that the highlighter and completion use.
#pragma once

#include <string_view>
#include <vector>

namespace qm {

// The 18 language keywords (CALL ... TYPE), upper case, in stored order.
const std::vector<std::string_view> &jassMarkKeywords();

// The 1074 library names, upper case, in stored order: ascending with letters compared without case
// and "_" before digits and letters (ALLIANCE_SHARED_XP before ALLIANCETYPE). No name is also a
// keyword. ALLIANCE_SHARED_ADVANCED_CONTROL carries no trailing "=".
const std::vector<std::string_view> &jassLibraryNames();

} // namespace qm
