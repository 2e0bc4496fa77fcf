// Reading and matching typed function-browser queries.
#include "aids/TypedQuery.h"

#include "aids/FunctionBrowser.h"

#include <algorithm>

namespace qm {
namespace {

// Splits on spaces only and skips runs of them, so "  takes  unit " gives "takes" and "unit"; a
// tab stays inside its word.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// Reads a declaration's parameter list as comma-separated "type name" pairs and keeps each pair's
// text up to its first space: "unit u,real r" gives "unit" and "real", and "nothing" gives no
// types.
std::vector<std::string_view> parameterTypes(std::string_view parameters)
{
    std::vector<std::string_view> types;
    if (parameters == "nothing") return types;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = parameters.find(',', start);
        const std::string_view pair = parameters.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        types.push_back(pair.substr(0, pair.find(' ')));
        if (comma == std::string_view::npos) return types;
        start = comma + 1;
    }
}

} // namespace

bool isTypedQuery(std::string_view searchText)
{
    const std::size_t first = searchText.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::size_t last = searchText.find_last_not_of(' ');
    // Only a space inside the trimmed text counts, so "unit " keeps the plain filter while
    // "returns unit" becomes typed.
    return searchText.substr(first, last - first + 1).find(' ') != std::string_view::npos;
}

TypedQuery parseTypedQuery(std::string_view searchText, const ApiIndex &index)
{
    TypedQuery query;
    const std::vector<std::string_view> words = wordsOf(searchText);
    // Example: "Group takes unit" gives the name piece "group" and one takes type, the table's
    // spelling of "unit".
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string lowered = lowerAscii(words[i]);
        if (lowered == "takes" || lowered == "returns") {
            // A trailing "takes" or "returns" adds no condition, so the list does not empty out
            // while its type is still being typed.
            if (i + 1 == words.size()) break; // its type is still being typed
            (lowered == "takes" ? query.takes : query.returns).push_back(index.typeNamed(words[++i]));
        } else {
            query.namePieces.push_back(lowered);
        }
    }
    return query;
}

bool TypedQuery::matches(std::string_view entry, const ApiIndex &index) const
{
    const std::string lowered = lowerAscii(entry);
    // Every name piece must occur somewhere in the lower-cased entry, in any order.
    for (const std::string &piece : namePieces)
        if (lowered.find(piece) == std::string::npos) return false;
    // A query of name pieces alone needs no declaration, so entries missing from the index still
    // match.
    if (takes.empty() && returns.empty()) return true;
    const ApiDeclaration *function = index.find(entry);
    if (!function || !function->callable()) return false;
    const std::vector<std::string_view> parameters = parameterTypes(function->parameters);
    for (const std::string &type : takes) {
        // An unknown type, held as an empty string, matches no entry.
        if (type.empty()) return false;
        if (type == "nothing") {
            if (!parameters.empty()) return false;
            continue;
        }
        // Each takes type is checked on its own, so one parameter may answer several of them.
        if (std::none_of(parameters.begin(), parameters.end(),
                         [&](std::string_view parameter) { return index.extends(type, parameter); }))
            return false;
    }
    // The function's result type must be the asked type or one of its descendants.
    for (const std::string &type : returns)
        if (type.empty() || !index.extends(function->type, type)) return false;
    return true;
}

std::vector<std::string> filterFunctionBrowser(const TStringList &functionList, std::string_view searchText,
                                               const ApiIndex &index)
{
    // Text without an inner space goes to the plain filter untouched.
    if (!isTypedQuery(searchText)) return filterFunctionList(functionList, searchText);
    const TypedQuery query = parseTypedQuery(searchText, index);
    std::vector<std::string> shown;
    for (const std::string &entry : functionList)
        if (query.matches(entry, index)) shown.push_back(entry);
    return shown;
}

} // namespace qm
