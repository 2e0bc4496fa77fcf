// Library declarations written as JASS for tooltips and signature help.
#include "aids/DeclarationLookup.h"

#include "jass/PatchTable.h"

namespace qm {
namespace {

// Splits the library's comma-separated parameter text without trimming, so "integer a,real b"
// gives "integer a" and "real b". "nothing" and an empty text both mean no parameters.
std::vector<std::string> parameterList(std::string_view parameters)
{
    std::vector<std::string> list;
    if (parameters == "nothing" || parameters.empty()) return list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = parameters.find(',', start);
        list.emplace_back(parameters.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return list;
        start = comma + 1;
    }
}

std::string joined(const std::vector<std::string> &parts, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

} // namespace

std::string declarationText(const ApiDeclaration &declaration)
{
    // The constant prefix is used for natives, functions and globals; a type declaration ignores
    // it.
    const std::string constant = declaration.isConstant ? "constant " : "";
    switch (declaration.kind) {
    case ApiKind::Type:
        return "type " + declaration.name + " extends " + declaration.type;
    case ApiKind::Native:
    case ApiKind::Function: {
        const std::vector<std::string> parameters = parameterList(declaration.parameters);
        // Parameters are re-joined with a comma and a space, so a table entry "integer a,real b"
        // prints as takes integer a, real b.
        return constant + (declaration.kind == ApiKind::Native ? "native " : "function ") + declaration.name + " takes " +
               (parameters.empty() ? std::string("nothing") : joined(parameters, ", ")) + " returns " + declaration.type;
    }
    case ApiKind::Global:
        // A constant integer array global x prints as constant integer array x.
        return constant + declaration.type + (declaration.isArray ? " array " : " ") + declaration.name;
    }
    // Reached only for a kind outside the enumerators.
    return {};
}

// The position is ignored, so the answer depends only on the name. Only callable declarations fill
// callable, parameters and returns, and the patch detail is added only when the patch table lists
// the name.
std::optional<DeclarationInfo> LibraryDeclarations::find(std::string_view name, TextPos) const
{
    const ApiDeclaration *declaration = index_.find(name);
    if (!declaration) return std::nullopt;
    DeclarationInfo info;
    info.declaration = declarationText(*declaration);
    if (const jass::GamePatch *patch = patches_.patchOf(name))
        info.detail = "Game patch " + patch->shortName() + " and later";
    info.name = declaration->name;
    if (declaration->callable()) {
        info.callable = true;
        info.parameters = parameterList(declaration->parameters);
        info.returns = declaration->type;
    }
    return info;
}

std::optional<DeclarationInfo> ChainedDeclarations::find(std::string_view name, TextPos at) const
{
    // The first source that knows the name wins, so the order of sources_ decides which
    // declaration shadows another.
    for (const DeclarationLookup *source : sources_)
        if (std::optional<DeclarationInfo> info = source->find(name, at)) return info;
    return std::nullopt;
}

std::vector<std::string> hoverLines(const DeclarationInfo &info)
{
    // The declaration line always comes first, then the patch detail when there is one.
    std::vector<std::string> lines{info.declaration};
    if (!info.detail.empty()) lines.push_back(info.detail);
    return lines;
}

} // namespace qm
