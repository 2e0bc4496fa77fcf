// The script's own declarations for tooltips and signature help, written like the library's.
#include "aids/ScriptDeclarations.h"

#include "jass/ScriptIndex.h"

namespace qm {
namespace {

using jass::DeclarationKind;

// Gives the function span stored on a declaration. It is used for a function's own parameters and,
// for a local or parameter, to name the function that holds it. It gives null for kNoIndex or an
// index out of range.
const jass::FunctionSpan *spanOf(const jass::ScriptIndex &index, const jass::Declaration &declaration)
{
    if (declaration.function == jass::kNoIndex || declaration.function >= index.functions().size()) return nullptr;
    return &index.functions()[declaration.function];
}

// Each parameter reads "type name", the form that DeclarationInfo::parameters holds; a declaration
// with no valid span gets an empty list.
std::vector<std::string> parametersOf(const jass::ScriptIndex &index, const jass::Declaration &declaration)
{
    std::vector<std::string> parameters;
    if (const jass::FunctionSpan *span = spanOf(index, declaration))
        for (const jass::Declaration &parameter : index.parametersOf(*span))
            parameters.push_back(std::string(parameter.type) + " " + std::string(parameter.name));
    return parameters;
}

// A broken declaration may leave its type out; the text still reads as JASS.
std::string typeOf(const jass::Declaration &declaration, std::string_view missing)
{
    return declaration.type.empty() ? std::string(missing) : std::string(declaration.type);
}

bool callable(const jass::Declaration &declaration)
{
    return declaration.kind == DeclarationKind::Function || declaration.kind == DeclarationKind::Native;
}

} // namespace

std::string scriptDeclarationText(const jass::ScriptIndex &index, const jass::Declaration &declaration)
{
    const std::string name(declaration.name);
    switch (declaration.kind) {
    case DeclarationKind::Local:
        // Locals and parameters have no library form, so they are written here directly, as "local
        // integer array counts" or "real x".
        return "local " + typeOf(declaration, "?") + (declaration.isArray ? " array " : " ") + name;
    case DeclarationKind::Parameter:
        return typeOf(declaration, "?") + " " + name;
    default:
        break;
    }
    // Top-level declarations read as the library's do.
    ApiDeclaration api;
    api.name = name;
    // Both the Constant kind and a global flagged constant are written with the constant keyword.
    api.isConstant = declaration.isConstant || declaration.kind == DeclarationKind::Constant;
    api.isArray = declaration.isArray;
    switch (declaration.kind) {
    case DeclarationKind::Type:
        api.kind = ApiKind::Type;
        // A type with no parent reads as extending handle, and a callable with no return type
        // reads as returning nothing, so the text stays well formed.
        api.type = typeOf(declaration, "handle");
        break;
    case DeclarationKind::Native:
    case DeclarationKind::Function: {
        api.kind = declaration.kind == DeclarationKind::Native ? ApiKind::Native : ApiKind::Function;
        api.type = typeOf(declaration, "nothing");
        std::string parameters;
        // Parameters are joined with "," and no space, as in the library table. A function with
        // none is written as taking nothing, which ApiDeclaration::takesNothing recognises.
        for (const std::string &parameter : parametersOf(index, declaration))
            parameters += (parameters.empty() ? "" : ",") + parameter;
        api.parameters = parameters.empty() ? "nothing" : parameters;
        break;
    }
    // Every other kind reaches here, globals and constants included, and is written as a library
    // global.
    default:
        api.kind = ApiKind::Global;
        api.type = typeOf(declaration, "?");
        break;
    }
    return declarationText(api);
}

std::optional<DeclarationInfo> ScriptDeclarations::find(std::string_view name, TextPos at) const
{
    // The index is fetched through currentIndex_ on each call rather than kept, so answers follow
    // the latest index. An unset callback or a null index gives none, and positions below 1 are
    // refused before the unsigned casts.
    const std::shared_ptr<const jass::ScriptIndex> index = currentIndex_ ? currentIndex_() : nullptr;
    if (!index || at.line < 1 || at.column < 1) return std::nullopt;
    const jass::Definition definition =
        index->resolve(name, static_cast<std::uint32_t>(at.line), static_cast<std::uint32_t>(at.column));
    // Only this script's own declarations answer. A name that resolves into the library or into
    // another index gives none, leaving it to the next source in a ChainedDeclarations.
    if (!definition || definition.inLibrary || definition.index != index.get()) return std::nullopt;
    const jass::Declaration &declaration = *definition.declaration;
    DeclarationInfo info;
    info.name = std::string(declaration.name);
    info.declaration = scriptDeclarationText(*index, declaration);
    info.detail = "line " + std::to_string(declaration.line);
    const bool member = declaration.kind == DeclarationKind::Local || declaration.kind == DeclarationKind::Parameter;
    if (const jass::FunctionSpan *span = spanOf(*index, declaration); member && span)
        info.detail = std::string(declaration.kind == DeclarationKind::Local ? "local" : "parameter") + " of function " +
                      std::string(index->declarations()[span->declaration].name) + ", " + info.detail;
    // Only callables fill the parameter list and return type that signature help reads. Other
    // declarations leave them empty, with callable false.
    if (callable(declaration)) {
        info.callable = true;
        info.parameters = parametersOf(*index, declaration);
        info.returns = typeOf(declaration, "nothing");
    }
    return info;
}

} // namespace qm
