// What hover tooltips and signature help know about a name, behind one small interface.
#pragma once

#include "aids/ApiIndex.h"
#include "editor/model/TextPos.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jass {
class PatchTable;
}

namespace qm {

struct DeclarationInfo {
    std::string declaration;              // one line of JASS: "native CreateUnit takes player id, ... returns unit"
    std::string detail;                   // the second line: "Game patch 1.00 and later", "line 120"...
    bool callable = false;                // a native or function: signature help applies
    std::string name;
    std::vector<std::string> parameters;  // "player id", as declared; empty when it takes nothing
    std::string returns;                  // "unit", "nothing"

    bool operator==(const DeclarationInfo &) const = default;
};

// A source of declarations: the library, the script's own names, or both in turn.
class DeclarationLookup {
public:
    virtual ~DeclarationLookup() = default;
    // What `name`, standing at `at` in the document, declares; none for a name this source does
    // not know. The position lets a source tell a local of one function from another's.
    virtual std::optional<DeclarationInfo> find(std::string_view name, TextPos at) const = 0;
};

// The library's names, from the table, each with the game patch that brought it.
class LibraryDeclarations : public DeclarationLookup {
public:
    LibraryDeclarations(const ApiIndex &index, const jass::PatchTable &patches) : index_(index), patches_(patches) {}
    std::optional<DeclarationInfo> find(std::string_view name, TextPos at) const override;

private:
    const ApiIndex &index_;
    const jass::PatchTable &patches_;
};

// Asks each source in order and takes the first answer (the script's names before the library's).
class ChainedDeclarations : public DeclarationLookup {
public:
    void add(const DeclarationLookup *source) { sources_.push_back(source); }
    std::optional<DeclarationInfo> find(std::string_view name, TextPos at) const override;

private:
    std::vector<const DeclarationLookup *> sources_;
};

// A library declaration written as JASS: "type unit extends widget", "constant native ... takes
// ... returns ...", "function F takes nothing returns nothing", "constant playercolor PLAYER_COLOR_RED",
// "unit array bj_ghoul".
std::string declarationText(const ApiDeclaration &declaration);

// The text of a tooltip: the declaration, then the detail line when there is one.
std::vector<std::string> hoverLines(const DeclarationInfo &info);

} // namespace qm
