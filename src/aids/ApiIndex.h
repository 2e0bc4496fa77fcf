// The library table indexed by name, with the handle types' ancestry, for lookups while the user works.
#pragma once

#include "aids/JassApi.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

class ApiIndex {
public:
    explicit ApiIndex(std::vector<ApiDeclaration> declarations);

    // The declaration of a library name, spelled exactly; nullptr for a name the table does not know.
    const ApiDeclaration *find(std::string_view name) const;

    // The table's spelling of a type name given in any letter case ("Unit" -> "unit"), the built-in
    // types and "nothing" included; empty when there is no such type.
    std::string typeNamed(std::string_view anyCase) const;

    // True when `type` is `ancestor` or extends it, directly or through its parents.
    bool extends(std::string_view type, std::string_view ancestor) const;

    const std::vector<ApiDeclaration> &declarations() const { return declarations_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<ApiDeclaration> declarations_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> parentOf_; // handle types only
};

// The index of the table built into the program, made once.
const ApiIndex &builtinApiIndex();

} // namespace qm
