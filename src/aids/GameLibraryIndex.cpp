// The game library's index from the built-in table.
#include "aids/GameLibraryIndex.h"

#include "aids/JassApi.h"

namespace qm {

std::shared_ptr<const jass::ScriptIndex> gameLibraryIndex()
{
    static const auto library = std::make_shared<const jass::ScriptIndex>(jass::ScriptIndex::fromLibraryTable(jassApiText()));
    return library;
}

std::string describeLibraryDeclaration(const jass::Declaration &declaration)
{
    return std::string(declaration.name) + ": " + std::string(jass::kindName(declaration.kind)) + " of the game library";
}

} // namespace qm
