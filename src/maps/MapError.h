// The error a map raises when it cannot be opened or saved; its message names the map and says why.
#pragma once

#include <stdexcept>
#include <string>

namespace qm::maps {

class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qm::maps
