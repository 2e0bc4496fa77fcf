// Realistic generated JASS text for benchmarks and property tests.
#pragma once

#include <cstddef>
#include <string>

namespace qm::bench {

// A JASS script of exactly `lines` lines, each ended by LF, about 35 bytes a line: functions with
// parameters and locals, set and call statements, if/elseif/else and loop blocks, strings, integer,
// real and hexadecimal numbers, rawcodes, comments, and library calls written in mixed letter case.
// The same count always gives the same text. Every string is closed on its line.
std::string generateJassText(std::size_t lines);

} // namespace qm::bench
