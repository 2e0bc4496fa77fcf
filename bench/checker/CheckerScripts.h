// Generated JASS scripts for the checker benchmarks: valid ones of any length, and ones full of undeclared names.
#pragma once

#include <cstddef>
#include <string>

namespace jass::bench {

// A valid script of at least `lines` lines (a few more to close the last function), about 30 bytes a
// line, written against the game's library: a globals block, then pairs of functions with
// parameters, locals, arithmetic, calls, if/elseif/else, loops, comments and returns. It checks
// without a single error. The same count always gives the same text.
std::string generateValidScript(std::size_t lines);

// A script of functions whose statements use `count` undeclared names: half of them one typo away
// from a declared name (so "did you mean" finds a suggestion), half with nothing near.
std::string generateUndeclaredNamesScript(std::size_t count);

} // namespace jass::bench
