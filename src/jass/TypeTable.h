// The JASS types of a run: the built-in ones and every declared handle type with its parent.
#pragma once

#include "jass/NameTable.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace jass {

using TypeId = std::uint32_t;

// Fixed ids of the types that exist before any file. Error stands for the type of an expression
// that was already reported; it converts to and from everything, so one mistake gives one error.
namespace builtin {
inline constexpr TypeId Error = 0;
inline constexpr TypeId Nothing = 1;
inline constexpr TypeId Null = 2;
inline constexpr TypeId Integer = 3;
inline constexpr TypeId Real = 4;
inline constexpr TypeId Boolean = 5;
inline constexpr TypeId String = 6;
inline constexpr TypeId Code = 7;
inline constexpr TypeId Handle = 8;
} // namespace builtin

// Where something was declared: the file's index in the run and the line.
struct Origin {
    std::uint32_t file = 0;
    std::uint32_t line = 0;
};

class TypeTable {
public:
    // Registers the built-in types and binds integer, real, boolean, string, code and handle.
    explicit TypeTable(NameTable& names);

    // Declares a handle type below parent (itself handle or a descendant of it); the caller binds
    // the name to the new id.
    TypeId add(std::string_view name, TypeId parent, Origin origin);

    std::string_view name(TypeId type) const { return types_[type].name; }
    Origin origin(TypeId type) const { return types_[type].origin; }
    TypeId parent(TypeId type) const { return types_[type].parent; }
    // Ids run from 0 to count() - 1; the declared types follow builtin::Handle.
    std::uint32_t count() const { return static_cast<std::uint32_t>(types_.size()); }
    bool isHandle(TypeId type) const { return type == builtin::Handle || type > builtin::Handle; }
    bool isNumeric(TypeId type) const { return type == builtin::Integer || type == builtin::Real; }

    // True when derived is base or a descendant of it; logarithmic in the depth of the hierarchy.
    bool extends(TypeId derived, TypeId base) const;

private:
    struct Entry {
        std::string_view name;
        TypeId parent;
        TypeId jump; // skew-binary jump pointer for logarithmic ancestor queries
        std::uint32_t depth;
        Origin origin;
    };
    std::vector<Entry> types_;
};

} // namespace jass
