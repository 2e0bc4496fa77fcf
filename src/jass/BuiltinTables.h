// The data tables built into the JASS core: the library's declarations and the patch each came with.
#pragma once

#include <string_view>

namespace jass {

// data/jass-api.tsv as it was at build time (the format: LibraryTable.h).
std::string_view builtinLibraryTable();

// data/patches.tsv as it was at build time (the format: PatchTable.h).
std::string_view builtinPatchTable();

} // namespace jass
