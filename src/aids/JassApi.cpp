// Parsing of the JASS library table.
#include "aids/JassApi.h"

#include "jass/BuiltinTables.h"
#include "jass/TableFields.h"
#include "platform/StringList.h"

#include <array>
#include <optional>

namespace qm {

namespace {

// Matches the first tab field against the four kind words exactly, case included; any other word
// gives none, which parseJassApi turns into an error naming the line.
std::optional<ApiKind> kindNamed(std::string_view word)
{
    static constexpr std::array<std::pair<std::string_view, ApiKind>, 4> kKinds{{
        {"type", ApiKind::Type}, {"native", ApiKind::Native}, {"function", ApiKind::Function}, {"global", ApiKind::Global}}};
    for (const auto &[name, kind] : kKinds)
        if (word == name) return kind;
    return std::nullopt;
}

// How many tab-separated fields each kind's line must have, the kind word included: a type has
// NAME and PARENT for 3, a global adds FLAGS for 4, and natives and functions add PARAMETERS and
// FLAGS for 5.
std::size_t fieldCount(ApiKind kind)
{
    switch (kind) {
    case ApiKind::Type: return 3;
    case ApiKind::Global: return 4;
    case ApiKind::Native:
    case ApiKind::Function: return 5;
    }
    return 0;
}

[[noreturn]] void fail(std::size_t lineNumber, const std::string &what)
{
    throw EJassApiError("jass-api.tsv line " + std::to_string(lineNumber) + ": " + what);
}

// Flags are a comma list whose items are each constant or array. A repeated flag sets the same
// member again, and any other word throws.
void readFlags(std::string_view flags, ApiDeclaration &declaration, std::size_t lineNumber)
{
    if (flags == "-") return;
    for (std::string_view flag : jass::splitFields(flags, ',')) {
        if (flag == "constant") declaration.isConstant = true;
        else if (flag == "array") declaration.isArray = true;
        else fail(lineNumber, "unknown flag '" + std::string(flag) + "'");
    }
}

} // namespace

std::vector<ApiDeclaration> parseJassApi(std::string_view table)
{
    std::vector<ApiDeclaration> declarations;
    const std::vector<std::string> lines = splitTextLines(table);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line numbers in errors count from 1 and include the skipped empty lines, so they match
        // the table as written.
        const std::size_t lineNumber = i + 1;
        if (lines[i].empty()) continue;
        const std::vector<std::string_view> fields = jass::splitFields(lines[i], '\t');
        const std::optional<ApiKind> kind = kindNamed(fields[0]);
        if (!kind) fail(lineNumber, "unknown declaration kind '" + std::string(fields[0]) + "'");
        // The count is checked before any field past the first is read, so fields[3] and fields[4]
        // below exist for the kinds that use them.
        if (fields.size() != fieldCount(*kind))
            fail(lineNumber, "expected " + std::to_string(fieldCount(*kind)) + " fields, found " + std::to_string(fields.size()));
        // Every field must be non-empty, which is why a line with no flags writes "-" rather than
        // leaving the field blank.
        for (std::string_view field : fields)
            if (field.empty()) fail(lineNumber, "empty field");

        ApiDeclaration declaration;
        declaration.kind = *kind;
        declaration.name = fields[1];
        declaration.type = fields[2];
        // Types keep only NAME and PARENT, so their parameters stay empty and both flags stay
        // false.
        if (declaration.callable()) {
            declaration.parameters = fields[3];
            readFlags(fields[4], declaration, lineNumber);
        } else if (*kind == ApiKind::Global) {
            readFlags(fields[3], declaration, lineNumber);
        }
        declarations.push_back(std::move(declaration));
    }
    return declarations;
}

std::string_view jassApiText() { return jass::builtinLibraryTable(); }

std::vector<ApiDeclaration> jassApi() { return parseJassApi(jassApiText()); }

} // namespace qm
