// The contents of the two completion aids, made from the vocabulary and the library table.
#pragma once

#include "aids/JassApi.h"

#include <string>
#include <vector>

namespace qm {

// The completion list: every vocabulary word as the library spells it (CREATEGROUP becomes
// CreateGroup), in the vocabulary's order. A word that names two declarations (the type location and
// the native Location) gives both, in table order; a word the table does not know stays as it is.
// The vocabulary's words are upper case; a final "=" (ALLIANCE_SHARED_ADVANCED_CONTROL=) is no part
// of the name and is dropped when the table knows the name.
std::vector<std::string> completionItems(const std::vector<std::string> &vocabulary, const std::vector<ApiDeclaration> &api);

// The auto-complete list in its key/template form: for each vocabulary word, each declaration it
// names gives a key spelled as the library does and one template line: "=Name(|)" for a native or
// function with parameters, "=Name()|" for one that takes nothing, "=Name" for anything else. A word
// the table does not know gives no key, so the command leaves it alone.
std::vector<std::string> autoCompleteList(const std::vector<std::string> &vocabulary, const std::vector<ApiDeclaration> &api);

// The template text of one declaration, "|" marking the caret.
std::string completionTemplate(const ApiDeclaration &declaration);

} // namespace qm
