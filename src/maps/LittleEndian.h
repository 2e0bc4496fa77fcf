// Reading the little-endian numbers of MPQ headers and tables from raw bytes.
#pragma once

#include <cstdint>

namespace qm::maps {

inline std::uint32_t readLe32(const unsigned char *p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

} // namespace qm::maps
