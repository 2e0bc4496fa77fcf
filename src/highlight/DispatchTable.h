// The per-highlighter table that picks the scanner of a token from its first byte.
#pragma once

#include <array>
#include <cstdint>

namespace qm {

enum class TScanner : std::uint8_t {
    ScanEnd,
    ScanSpace,
    ScanLineFeed,
    ScanCarriageReturn,
    ScanHexNumber,
    ScanIdentifier,
    ScanSlash,
    ScanNumber,
    ScanSemicolon,
    ScanString,
    ScanOther,
};

using TDispatchTable = std::array<TScanner, 256>;

// The scanner for every byte value, with ScanString at the string delimiter; the other quote
// character falls back to ScanOther.
TDispatchTable BuildDispatchTable(char stringDelimiter);

} // namespace qm
