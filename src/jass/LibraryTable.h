// Declares the game's library (common.j and Blizzard.j) from the declaration table jass-api.tsv.
#pragma once

#include "jass/Scope.h"

#include <string_view>
#include <vector>

namespace jass {

struct FileReport;

// The table has one declaration a row, fields separated by tabs:
//   type NAME PARENT | native NAME RETURNS PARAMETERS FLAGS | function NAME RETURNS PARAMETERS FLAGS |
//   global NAME TYPE FLAGS
// PARAMETERS is "nothing" or "type name,type name"; FLAGS is "-" or a comma list of constant, array.
// Rows up to the last native come from common.j, the rest from Blizzard.j (which declares no types
// or natives), so the table reports as those two files. The text must outlive the scope.
std::vector<FileReport> declareLibraryTable(Scope& scope, std::string_view text);

// The files the two parts of the table stand for, and the suffix their reports carry.
inline constexpr std::string_view kCommonPartName = "common.j";
inline constexpr std::string_view kBlizzardPartName = "Blizzard.j";
inline constexpr std::string_view kTablePartSuffix = " (from jass-api.tsv)";

} // namespace jass
