// Collecting and ordering one file's errors.
#include "jass/Diagnostics.h"

#include <algorithm>

namespace jass {

void Diagnostics::report(std::uint32_t line, std::uint32_t column, std::string message)
{
    if (muted_)
        return;
    std::uint32_t& onLine = perLine_[line];
    ++onLine;
    if (onLine > kMaxPerLine + 1)
        return;
    if (onLine == kMaxPerLine + 1)
        message = "More errors on this line are not listed";
    items_.push_back({line, column, std::move(message)});
}

std::vector<Diagnostic> Diagnostics::takeSorted()
{
    // The lexer runs one token ahead and some checks finish at a block's end, so reports can
    // arrive slightly out of order; a stable sort keeps each line's reports in their order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    perLine_.clear();
    return std::move(items_);
}

} // namespace jass
