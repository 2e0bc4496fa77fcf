// The game library's declarations as an index that script indexes fall back to for names the script does not declare.
#pragma once

#include "jass/ScriptIndex.h"

#include <memory>
#include <string>
#include <string_view>

namespace qm {

// Built once, on first use, from the table built into the program; safe to call from any thread.
std::shared_ptr<const jass::ScriptIndex> gameLibraryIndex();

// How the editor names a library declaration: "CreateUnit: native of the game library".
std::string describeLibraryDeclaration(const jass::Declaration &declaration);

} // namespace qm
