// Names of the token kinds.
#include "GeneralTypes.h"

#include <array>

namespace qm {

// The names stand in enumeration order, so a kind's number indexes its own name: ttComment is 0
// and ttOther is 10.
std::string_view tokenKindName(TGeneralTokenKind kind)
{
    static constexpr std::array<std::string_view, 11> kNames = {
        "ttComment", "ttMarkKey", "ttIdentifier", "ttKey",    "ttEndOfLine", "ttNumber",
        "ttPreprocessor", "ttSpace", "ttString", "ttSymbol", "ttOther",
    };
    const auto index = static_cast<std::size_t>(kind);
    // A number outside 0..10 gives an empty view instead of indexing past the array.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

} // namespace qm
