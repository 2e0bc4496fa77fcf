// Test helpers: files, the library table and rule tables.
#include "CheckerTestSupport.h"

#include "jass/Session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace jass::testing {

std::filesystem::path sourceDir() { return JASSCHECK_SOURCE_DIR; }
std::filesystem::path casesDir() { return JASSCHECK_CASES_DIR; }

// The QM_PROGRAM_DIR environment variable, when set, wins over the folder compiled in, so the
// driver tests can run against a program folder elsewhere without a rebuild.
std::filesystem::path programDir()
{
    if (const char* fromTest = std::getenv("QM_PROGRAM_DIR"))
        return fromTest;
    return JASSCHECK_PROGRAM_DIR;
}

// Binary mode passes line endings to the tests byte for byte. Open and read failures are not
// reported, so a missing file comes back as an empty string.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::string& libraryTable()
{
    static const std::string table = readFile(sourceDir() / "data" / "jass-api.tsv");
    return table;
}

namespace {

// Splits at every separator, so two tabs in a row give an empty field between them. A separator at
// the very end of the row adds no empty last field.
std::vector<std::string> splitFields(const std::string& row, char separator)
{
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, separator);)
        fields.push_back(field);
    return fields;
}

// Gives the literal used as a global's initial value or a function's return value for this type.
// The four value types get their zero or empty literal, and every other type name, handle types
// included, gets null.
std::string plainValue(const std::string& type)
{
    if (type == "integer")
        return "0";
    if (type == "real")
        return "0.0";
    if (type == "boolean")
        return "false";
    if (type == "string")
        return "\"\"";
    return "null";
}

// Uses field 1 as the name, field 2 as the return type and field 3 as the parameters, widening
// each comma to a comma and space. Name F, return type integer and parameters "integer a,real b"
// give "F takes integer a, real b returns integer".
std::string signature(const std::vector<std::string>& fields)
{
    std::string parameters;
    for (char c : fields[3])
        parameters += c == ',' ? std::string(", ") : std::string(1, c);
    return fields[1] + " takes " + parameters + " returns " + fields[2];
}

} // namespace

// Rows up to and including the last type or native row go to common, and the rest go to blizzard.
// lastNative holds the number of rows read at that point, which is one past that row's index. It
// is therefore both the end of the first range and the start of the second.
LibraryFiles libraryAsJass(std::string_view table)
{
    LibraryFiles files;
    std::vector<std::vector<std::string>> rows;
    std::istringstream in{std::string(table)};
    std::size_t lastNative = 0;
    for (std::string row; std::getline(in, row);) {
        if (row.empty())
            continue;
        rows.push_back(splitFields(row, '\t'));
        if (rows.back()[0] == "native" || rows.back()[0] == "type")
            lastNative = rows.size();
    }
    for (std::size_t part = 0; part < 2; ++part) {
        std::string& out = part == 0 ? files.common : files.blizzard;
        bool inGlobals = false;
        for (std::size_t i = part == 0 ? 0 : lastNative; i < (part == 0 ? lastNative : rows.size()); ++i) {
            const std::vector<std::string>& f = rows[i];
            const bool global = f[0] == "global";
            // Consecutive global rows share one globals block, which opens at the first global and
            // closes at the first row that is not one.
            if (global != inGlobals) {
                out += global ? "globals\n" : "endglobals\n";
                inGlobals = global;
            }
            const bool isConstant = f.back().find("constant") != std::string::npos;
            if (f[0] == "type") {
                out += "type " + f[1] + " extends " + f[2] + "\n";
            } else if (global) {
                // Arrays get no initial value, because an initialised array is itself an error the
                // checker reports.
                const bool isArray = f[3].find("array") != std::string::npos;
                out += "    " + std::string(isConstant ? "constant " : "") + f[2] + (isArray ? " array " : " ") + f[1];
                out += isArray ? "\n" : " = " + plainValue(f[2]) + "\n";
            } else if (f[0] == "native") {
                out += std::string(isConstant ? "constant " : "") + "native " + signature(f) + "\n";
            } else {
                out += std::string(isConstant ? "constant " : "") + "function " + signature(f) + "\n";
                if (f[2] != "nothing")
                    out += "    return " + plainValue(f[2]) + "\n";
                out += "endfunction\n";
            }
        }
        if (inGlobals)
            out += "endglobals\n";
    }
    return files;
}

// A new Session for each call keeps the declarations of one script from reaching the next. Only
// the errors of the result are returned.
std::vector<Diagnostic> checkScript(std::string_view script, const CheckOptions& options)
{
    Session session;
    session.loadLibraryTable(libraryTable());
    return session.check("input.j", std::string(script), options).errors;
}

// The lists match when their counts agree and, pair by pair in order, the lines are equal and each
// message contains its fragment; columns are not compared. An empty string means a match, so
// EXPECT_EQ against "" prints the whole listing on failure.
std::string mismatch(const std::vector<Diagnostic>& errors, const std::vector<Expected>& expected)
{
    bool same = errors.size() == expected.size();
    for (std::size_t i = 0; same && i < errors.size(); ++i)
        same = errors[i].line == expected[i].line && errors[i].message.find(expected[i].fragment) != std::string::npos;
    if (same)
        return {};
    std::string text = "expected:\n";
    for (const Expected& e : expected)
        text += "  " + std::to_string(e.line) + ": ..." + std::string(e.fragment) + "...\n";
    text += "found:\n";
    for (const Diagnostic& d : errors)
        text += "  " + std::to_string(d.line) + ":" + std::to_string(d.column) + ": " + d.message + "\n";
    return text;
}

void checkRuleTable(const std::vector<RuleCase>& rows, const CheckOptions& options)
{
    for (const RuleCase& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(mismatch(checkScript(row.script, options), row.errors), "");
    }
}

TempFolder::TempFolder()
{
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("jasscheck-test-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace jass::testing
