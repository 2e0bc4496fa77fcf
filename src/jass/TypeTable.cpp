// Type declarations and ancestor queries over the extends hierarchy.
#include "jass/TypeTable.h"

namespace jass {

TypeTable::TypeTable(NameTable& names)
{
    // The order must match the builtin ids, because each id is the index at which the type is
    // pushed. The first three types are never bound to a name.
    static constexpr std::string_view kBuiltins[] = {"<error>", "nothing", "null",  "integer", "real",
                                                     "boolean", "string",  "code", "handle"};
    for (std::string_view spelled : kBuiltins) {
        const auto id = static_cast<TypeId>(types_.size());
        // A built-in type has no parent, its jump points to itself, and its depth is 0.
        types_.push_back({spelled, kNone, id, 0, {}});
        if (id >= builtin::Integer)
            names[names.intern(spelled)].type = id;
    }
}

TypeId TypeTable::add(std::string_view name, TypeId parent, Origin origin)
{
    const auto id = static_cast<TypeId>(types_.size());
    const Entry& up = types_[parent];
    const Entry& upJump = types_[up.jump];
    // When the parent's jump span equals the span of that jump's own jump, the two spans merge;
    // otherwise the jump points to the parent. Under handle (depth 0): A jumps to handle, B (under
    // A) jumps to A, C (under B) jumps to handle at depth 3.
    const TypeId jump = up.depth - upJump.depth == upJump.depth - types_[upJump.jump].depth ? upJump.jump : parent;
    const std::uint32_t depth = up.depth + 1;
    types_.push_back({name, parent, jump, depth, origin});
    return id;
}

bool TypeTable::extends(TypeId derived, TypeId base) const
{
    if (derived == base)
        return true;
    // A non-handle type extends only itself, which the equality test above has already caught.
    if (!isHandle(derived) || !isHandle(base))
        return false;
    const std::uint32_t depth = types_[base].depth;
    if (types_[derived].depth < depth)
        return false;
    TypeId at = derived;
    // The walk takes the jump when it does not pass above base's depth, and otherwise steps to the
    // parent. At base's depth it stops, and the result is true only if it stands on base.
    while (types_[at].depth > depth)
        at = types_[types_[at].jump].depth >= depth ? types_[at].jump : types_[at].parent;
    return at == base;
}

} // namespace jass
