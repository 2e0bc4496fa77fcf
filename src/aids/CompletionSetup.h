// The contents of the two completion aids, made from the vocabulary and the library table.
#pragma once

#include "aids/JassApi.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The completion list: every vocabulary word as the library spells it (CREATEGROUP becomes
// CreateGroup), in the vocabulary's order. A word that names two declarations (the type location and
// the native Location) gives both, in table order; a word the table does not know stays as it is.
std::vector<std::string> completionItems(const std::vector<std::string_view> &vocabulary, const std::vector<ApiDeclaration> &api);

// The auto-complete list in its key/template form: for each vocabulary word, each declaration it
// names gives a key spelled as the library does and one template line: "=Name(|)" for a native or
// function with parameters, "=Name()|" for one that takes nothing, "=Name" for anything else. A word
// the table does not know gives no key, so the command leaves it alone.
std::vector<std::string> autoCompleteList(const std::vector<std::string_view> &vocabulary, const std::vector<ApiDeclaration> &api);

// The template text of one declaration, "|" marking the caret.
std::string completionTemplate(const ApiDeclaration &declaration);

// Both lists as the main window configures its completion aids: from the JASS vocabulary and the
// library table built into the program. Made once, when the window is created.
struct CompletionLists {
    std::vector<std::string> items;            // SynCompletionProposal1's ItemList
    std::vector<std::string> autoCompleteList; // SynAutoComplete1's AutoCompleteList
};
CompletionLists jassCompletionLists();

class CompletionProposalModel;
class AutoCompleteModel;

// Gives the main window's two completion aids their JASS contents. The list compares the word with
// the entries' beginnings without regard to ASCII case: JASS names are case-sensitive, so the entries
// carry the library's spelling, and CREATEG, createg and CreateG all find CreateGroup.
void setUpJassCompletion(CompletionProposalModel &proposal, AutoCompleteModel &autoComplete);

} // namespace qm
