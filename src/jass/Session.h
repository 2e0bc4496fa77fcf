// One checker run: files checked in order against one shared scope, each giving its own report.
#pragma once

#include "jass/CheckOptions.h"
#include "jass/Diagnostics.h"
#include "jass/PatchNeeds.h"
#include "jass/Scope.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jass {

struct FileReport {
    std::string name;
    std::uint32_t lines = 0;
    std::vector<Diagnostic> errors;
};

class Session {
public:
    // Checks one file against everything declared so far and adds its declarations to the scope;
    // with `needs`, also collects the library names the file uses.
    FileReport check(std::string name, std::string text, const CheckOptions& options, PatchNeeds* needs = nullptr);

    // Declares the game's library from the declaration table (see LibraryTable.h); one report for
    // each of the two library files the table stands for.
    std::vector<FileReport> loadLibraryTable(std::string text);

    // The report of a file that could not be read at all.
    static FileReport unreadable(std::string name, std::string reason);

    const Scope& scope() const { return scope_; }

private:
    Scope scope_;
};

} // namespace jass
