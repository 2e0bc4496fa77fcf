// Typed function-browser queries: "returns unit", "takes unit returns real", "Group takes unit".
#pragma once

#include "aids/ApiIndex.h"
#include "platform/StringList.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A search text with a space between two words, read as words: "takes TYPE" asks for a parameter that accepts a
// TYPE value (its type is TYPE or one of TYPE's ancestors; "takes nothing" for no parameters),
// "returns TYPE" for a result that is a TYPE (TYPE or a descendant), and every other word is a name
// piece as the plain filter reads it. Type names may be written in any letter case; "takes" or
// "returns" at the end, still without its type, asks nothing yet.
struct TypedQuery {
    std::vector<std::string> takes;     // the table's spelling; empty string for an unknown type
    std::vector<std::string> returns;
    std::vector<std::string> namePieces; // lower-cased (ASCII)

    bool matches(std::string_view entry, const ApiIndex &index) const;
};

TypedQuery parseTypedQuery(std::string_view searchText, const ApiIndex &index);

// True for a text with a space between two words ("returns unit"). Spaces only at its ends (" ",
// "unit ") keep the plain filter, which looks for them in the entries as they stand.
bool isTypedQuery(std::string_view searchText);

// The browser's filter: a typed query (see isTypedQuery) narrows the entries by their declarations;
// any other text filters exactly as filterFunctionList does.
std::vector<std::string> filterFunctionBrowser(const TStringList &functionList, std::string_view searchText,
                                               const ApiIndex &index);

} // namespace qm
