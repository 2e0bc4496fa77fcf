// Helpers shared by the checker tests: the library table, checking a script as input.j, expectations.
#pragma once

#include "jass/CheckOptions.h"
#include "jass/Diagnostics.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace jass::testing {

std::filesystem::path sourceDir();
std::filesystem::path casesDir();
std::filesystem::path programDir();

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// The product's copy of the library table, data/jass-api.tsv.
const std::string& libraryTable();

// The library table written back as JASS files, standing in for the game's common.j and Blizzard.j:
// every declaration, with plain values for constants and bodies that only return a plain value.
struct LibraryFiles {
    std::string common;
    std::string blizzard;
};
LibraryFiles libraryAsJass(std::string_view table);

// Checks a script as input.j after the built-in library; the errors of the script only.
std::vector<Diagnostic> checkScript(std::string_view script, const CheckOptions& options = {});

// One expected error: its line and a piece of its message.
struct Expected {
    std::uint32_t line;
    std::string_view fragment;
};

// A table row for rule tests: what the script shows and the errors it must give, in report order.
struct RuleCase {
    std::string_view name;
    std::string_view script;
    std::vector<Expected> errors;
};

// Compares errors with expectations; the text of a failure lists every error found.
std::string mismatch(const std::vector<Diagnostic>& errors, const std::vector<Expected>& expected);

// Runs every row of a rule table and fails with the row's name and the mismatch.
void checkRuleTable(const std::vector<RuleCase>& rows, const CheckOptions& options = {});

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace jass::testing
