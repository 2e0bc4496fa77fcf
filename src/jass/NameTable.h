// Interned names: every identifier and keyword spelled once, with what the scope binds to it.
#pragma once

#include "jass/Token.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace jass {

// What one spelling stands for. Keeping the bindings beside the spelling means a single hash
// lookup in the lexer answers "keyword? type? function? global? local?" for the whole run.
struct NameInfo {
    std::string_view text;    // points into a file's text, which lives as long as the run
    std::uint64_t hash = 0;
    TokenKind keyword = TokenKind::Identifier;
    std::uint32_t type = kNone;
    std::uint32_t function = kNone;
    std::uint32_t global = kNone;
    std::uint32_t localStamp = 0;     // equals the current function's stamp when localIndex is valid
    std::uint32_t localIndex = 0;
    std::uint32_t reportedStamp = 0;  // equals the current function's stamp once reported undeclared
    bool suggestible = false;         // already in the "did you mean" index
};

std::uint64_t hashName(std::string_view text);

class NameTable {
public:
    NameTable();

    // The id of a spelling, creating it on first sight. The text must outlive the table.
    NameId intern(std::string_view text, std::uint64_t hash);
    NameId intern(std::string_view text) { return intern(text, hashName(text)); }

    NameInfo& operator[](NameId id) { return names_[id]; }
    const NameInfo& operator[](NameId id) const { return names_[id]; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(names_.size()); }

private:
    void grow();

    std::vector<NameInfo> names_;
    std::vector<std::uint32_t> slots_; // NameId + 1, 0 for an empty slot
    std::uint64_t mask_ = 0;
};

} // namespace jass
