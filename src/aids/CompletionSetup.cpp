// Building the completion list and the auto-complete list from the vocabulary and the library table.
#include "aids/CompletionSetup.h"

#include "editor/completion/AutoCompleteModel.h"
#include "editor/completion/CompletionProposalModel.h"
#include "highlight/JassVocabulary.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace qm {

namespace {

std::string upperAscii(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; });
    return upper;
}

// The declarations of the table under their upper-case names, each name's in table order.
class DeclarationsByWord {
public:
    // Keys are upper-cased so lookups ignore ASCII case. The stored pointers point into api, which
    // must outlive this object, as it does in both callers.
    explicit DeclarationsByWord(const std::vector<ApiDeclaration> &api)
    {
        for (const ApiDeclaration &declaration : api) byWord_[upperAscii(declaration.name)].push_back(&declaration);
    }

    const std::vector<const ApiDeclaration *> &find(std::string_view word) const
    {
        // A static empty vector lets a missing word be answered by reference.
        static const std::vector<const ApiDeclaration *> kNone;
        const auto it = byWord_.find(upperAscii(word));
        return it == byWord_.end() ? kNone : it->second;
    }

private:
    std::unordered_map<std::string, std::vector<const ApiDeclaration *>> byWord_;
};

} // namespace

std::string completionTemplate(const ApiDeclaration &declaration)
{
    if (!declaration.callable()) return declaration.name;
    // The caret goes after the parentheses when there is nothing to pass and between them
    // otherwise.
    return declaration.name + (declaration.takesNothing() ? "()|" : "(|)");
}

std::vector<std::string> completionItems(const std::vector<std::string_view> &vocabulary, const std::vector<ApiDeclaration> &api)
{
    const DeclarationsByWord declarations(api);
    std::vector<std::string> items;
    items.reserve(vocabulary.size() + 8);
    for (std::string_view word : vocabulary) {
        const auto &named = declarations.find(word);
        // A known word is replaced by every declaration it names, so one vocabulary word can give
        // several items.
        if (named.empty()) items.emplace_back(word);
        for (const ApiDeclaration *declaration : named) items.push_back(declaration->name);
    }
    return items;
}

std::vector<std::string> autoCompleteList(const std::vector<std::string_view> &vocabulary, const std::vector<ApiDeclaration> &api)
{
    const DeclarationsByWord declarations(api);
    std::vector<std::string> lines;
    lines.reserve(vocabulary.size() * 2 + 16);
    for (std::string_view word : vocabulary) {
        for (const ApiDeclaration *declaration : declarations.find(word)) {
            lines.push_back(declaration->name);
            // Lines come in pairs, a key followed by its '='-prefixed template; words with no
            // declaration add no pair.
            lines.push_back("=" + completionTemplate(*declaration));
        }
    }
    return lines;
}

CompletionLists jassCompletionLists()
{
    // The table is held in a local so the pointers kept by both DeclarationsByWord objects stay
    // valid while the lists are built.
    const std::vector<ApiDeclaration> api = jassApi();
    const std::vector<std::string_view> &vocabulary = jassLibraryNames();
    return {completionItems(vocabulary, api), autoCompleteList(vocabulary, api)};
}

void setUpJassCompletion(CompletionProposalModel &proposal, AutoCompleteModel &autoComplete)
{
    CompletionLists lists = jassCompletionLists();
    // The lists are moved into the models, not copied.
    proposal.ItemList = std::move(lists.items);
    proposal.AnsiStrings = true;
    autoComplete.AutoCompleteList = std::move(lists.autoCompleteList);
}

} // namespace qm
