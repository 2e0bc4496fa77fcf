// Indexing the library table by name and following type parents.
#include "aids/ApiIndex.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

constexpr std::array<std::string_view, 7> kBuiltinTypes{"handle", "integer", "real", "boolean", "string", "code", "nothing"};

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // Only A to Z are folded, so any other byte must match exactly; the size test comes first so
    // std::equal never reads past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

ApiIndex::ApiIndex(std::vector<ApiDeclaration> declarations) : declarations_(std::move(declarations))
{
    byName_.reserve(declarations_.size());
    for (std::size_t i = 0; i < declarations_.size(); ++i) {
        const ApiDeclaration &declaration = declarations_[i];
        // emplace leaves an existing key alone, so for a name declared twice byName_ keeps the
        // first declaration. The map holds indices into declarations_, and only Type entries
        // record a parent, taken from their type field.
        byName_.emplace(declaration.name, i);
        if (declaration.kind == ApiKind::Type)
            parentOf_.emplace(declaration.name, declaration.type);
    }
}

const ApiDeclaration *ApiIndex::find(std::string_view name) const
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &declarations_[found->second];
}

std::string ApiIndex::typeNamed(std::string_view anyCase) const
{
    for (std::string_view builtin : kBuiltinTypes)
        if (equalsIgnoringAsciiCase(builtin, anyCase)) return std::string(builtin);
    // An exact match is tried before the case-blind scan. The scan returns the first match in the
    // map's unspecified iteration order, so "Unit" finds "unit".
    if (parentOf_.contains(anyCase)) return std::string(anyCase);
    for (const auto &[name, parent] : parentOf_)
        if (equalsIgnoringAsciiCase(name, anyCase)) return name;
    return {};
}

bool ApiIndex::extends(std::string_view type, std::string_view ancestor) const
{
    // The table's hierarchy is a few levels deep and has no cycles, but a bound keeps a broken table harmless.
    for (std::size_t step = 0; step <= parentOf_.size(); ++step) {
        // Each step compares first, so a type counts as its own ancestor; a name with no parent
        // entry, such as a built-in type, ends the walk with false. With unit extends widget
        // extends agent, asking whether unit extends agent visits unit, widget, agent and succeeds
        // at the third comparison.
        if (type == ancestor) return true;
        const auto parent = parentOf_.find(type);
        if (parent == parentOf_.end()) return false;
        type = parent->second;
    }
    return false;
}

const ApiIndex &builtinApiIndex()
{
    // A function-local static is built on the first call and initialised only once, even under
    // concurrent first calls.
    static const ApiIndex index(jassApi());
    return index;
}

} // namespace qm
