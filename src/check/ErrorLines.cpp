// ErrorLines: keeps the report-ordered numbers and the set the painter asks.
#include "ErrorLines.h"

namespace qm {

void ErrorLines::assign(std::vector<std::int32_t> numbers)
{
    numbers_ = std::move(numbers);
    lookup_ = std::unordered_set<std::int64_t>(numbers_.begin(), numbers_.end());
}

std::vector<std::string> ErrorLines::texts() const
{
    std::vector<std::string> result;
    result.reserve(numbers_.size());
    for (std::int32_t n : numbers_) result.push_back(std::to_string(n));
    return result;
}

} // namespace qm
