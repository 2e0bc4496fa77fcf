// ErrorLines: the line numbers of the last report's error lines, in report order, with a fast membership test for painting.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace qm {

class ErrorLines {
public:
    // Replaces the numbers; the lookup set is rebuilt here, once per report, not per painted line.
    void assign(std::vector<std::int32_t> numbers);

    // The entries as decimal texts ("-" for a negative number, no leading zeros), duplicates kept.
    std::vector<std::string> texts() const;
    const std::vector<std::int32_t> &numbers() const { return numbers_; }
    bool empty() const { return numbers_.empty(); }

    // Whether the editor line (numbered from 1) was reported.
    bool contains(std::int64_t line) const { return lookup_.contains(line); }

private:
    std::vector<std::int32_t> numbers_;
    std::unordered_set<std::int64_t> lookup_;
};

} // namespace qm
