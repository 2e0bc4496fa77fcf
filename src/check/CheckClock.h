// The time source of the check cycle, replaceable so that tests can move time on by hand.
#pragma once

#include <chrono>

namespace qm {

class CheckClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~CheckClock() = default;
    virtual TimePoint now() const = 0;
};

class SteadyCheckClock : public CheckClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

} // namespace qm
