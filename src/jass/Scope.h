// The one scope a run shares across its files: names, types, functions, globals and the texts they live in.
#pragma once

#include "jass/NameSuggester.h"
#include "jass/NameTable.h"
#include "jass/TypeTable.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jass {

using FunctionId = std::uint32_t;
using GlobalId = std::uint32_t;

struct Parameter {
    NameId name = kNone;
    TypeId type = builtin::Error;
};

struct FunctionInfo {
    NameId name = kNone;
    TypeId returns = builtin::Nothing;
    std::uint32_t firstParameter = 0;
    std::uint32_t parameterCount = 0;
    bool isNative = false;
    bool isConstant = false;
    bool signatureKnown = true; // false when its header was faulty: calls to it are not checked
    Origin origin;
};

struct GlobalInfo {
    NameId name = kNone;
    TypeId type = builtin::Error;
    bool isArray = false;
    bool isConstant = false;
    bool initialized = false;
    Origin origin;
};

struct SourceFile {
    std::string name;            // as messages name the file: "common.j" also for the table's part
    bool isLibraryTable = false; // declarations from the table, whose rows are no script lines
};

class Scope {
public:
    NameTable names;
    TypeTable types{names};
    NameSuggester suggester;
    std::vector<FunctionInfo> functions;
    std::vector<Parameter> parameters;
    std::vector<GlobalInfo> globals;
    std::vector<SourceFile> files;

    // Keeps a file's text for the rest of the run (names point into it) and returns a view of it
    // that is followed by a NUL byte.
    std::string_view keep(std::string text);

    // A fresh stamp for a function body or globals block, so "once per function" marks on names
    // expire without being cleared.
    std::uint32_t nextStamp() { return ++stamp_; }

    TypeId declareType(NameId name, TypeId parent, Origin origin);
    // Binds a second name to an existing type.
    void nameType(NameId name, TypeId type);
    FunctionId declareFunction(FunctionInfo info, std::span<const Parameter> parameterList);
    GlobalId declareGlobal(GlobalInfo info);
    void noteLocal(NameId name) { suggester.noteDeclared(names, name); }

    std::span<const Parameter> parametersOf(const FunctionInfo& function) const
    {
        return {parameters.data() + function.firstParameter, function.parameterCount};
    }

    // "on line 12" within the same file, "in common.j line 12" elsewhere, "in the game's library".
    std::string describeOrigin(Origin origin, std::uint32_t currentFile) const;

private:
    std::vector<std::unique_ptr<const std::string>> texts_;
    std::uint32_t stamp_ = 0;
};

} // namespace jass
