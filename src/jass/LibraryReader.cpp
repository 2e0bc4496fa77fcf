// Builds the game library's index from its declaration table, through the same reading the checker uses.
#include "jass/LibraryTable.h"
#include "jass/ScriptIndex.h"
#include "jass/Session.h"

namespace jass {

// Copies the declarations of a library Scope into a ScriptIndex as one flat list: the non-built-in
// types first, then each function followed directly by its parameters, then the globals, all in
// the Scope's order.
class LibraryReader {
public:
    LibraryReader(ScriptIndex &index, const Scope &scope) : index_(index), scope_(scope) {}

    void run()
    {
        // Type ids up to builtin::Handle are not listed. Each type after them is stored with its
        // parent's name as its type text.
        for (TypeId type = builtin::Handle + 1; type < scope_.types.count(); ++type)
            add(DeclarationKind::Type, typeText(type), typeText(scope_.types.parent(type)));
        for (const FunctionInfo &info : scope_.functions) {
            // This is the position the span will take once it is pushed at the end of this
            // iteration, so the function and its parameters can point to it before it exists.
            const auto functionIndex = static_cast<std::uint32_t>(index_.functions_.size());
            FunctionSpan span;
            span.declaration = add(info.isNative ? DeclarationKind::Native : DeclarationKind::Function,
                                   nameText(info.name), typeText(info.returns));
            index_.declarations_[span.declaration].isConstant = info.isConstant;
            index_.declarations_[span.declaration].function = functionIndex;
            // Parameters go straight after their function, so a function's members are the
            // declarations after span.declaration and before memberEnd.
            for (const Parameter &parameter : scope_.parametersOf(info)) {
                const std::uint32_t added = add(DeclarationKind::Parameter, nameText(parameter.name), typeText(parameter.type));
                index_.declarations_[added].function = functionIndex;
                ++span.parameterCount;
            }
            span.memberEnd = static_cast<std::uint32_t>(index_.declarations_.size());
            index_.functions_.push_back(span);
        }
        // add may reallocate declarations_, so the reference is taken only after add has returned.
        for (const GlobalInfo &info : scope_.globals) {
            Declaration &added = index_.declarations_[add(
                info.isConstant ? DeclarationKind::Constant : DeclarationKind::Global, nameText(info.name),
                typeText(info.type))];
            added.isArray = info.isArray;
            added.isConstant = info.isConstant;
        }
    }

private:
    // All stored text goes through index_.keep, because the Scope it comes from is a local of
    // fromLibraryTable and is destroyed when that function returns.
    std::string_view nameText(NameId name) { return index_.keep(scope_.names[name].text); }
    std::string_view typeText(TypeId type) { return index_.keep(scope_.types.name(type)); }

    // Returns the new declaration's index rather than a reference, because later pushes can move
    // the vector's elements.
    std::uint32_t add(DeclarationKind kind, std::string_view name, std::string_view type)
    {
        Declaration declaration;
        declaration.kind = kind;
        declaration.name = name;
        declaration.type = type;
        index_.declarations_.push_back(declaration);
        return static_cast<std::uint32_t>(index_.declarations_.size() - 1);
    }

    ScriptIndex &index_;
    const Scope &scope_;
};

// The reports from declareLibraryTable are dropped, so faulty rows only leave their declarations
// out of the index. finish runs once, after every declaration is in.
ScriptIndex ScriptIndex::fromLibraryTable(std::string_view table)
{
    Scope scope;
    declareLibraryTable(scope, table);
    ScriptIndex index;
    LibraryReader(index, scope).run();
    index.finish();
    return index;
}

} // namespace jass
