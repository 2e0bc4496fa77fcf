// Reading the declaration table into the scope.
#include "jass/LibraryTable.h"

#include "jass/Session.h"
#include "jass/TableFields.h"

#include <string>

namespace jass {
namespace {

// valid turns false on any word other than constant or array, and stays false for the whole field.
struct Flags {
    bool isConstant = false;
    bool isArray = false;
    bool valid = true;
};

// "-" means no flags. "constant,array" sets both flags, and "constant,fixed" leaves isConstant set
// but marks the field invalid. A repeated word does no harm.
Flags readFlags(std::string_view field)
{
    Flags flags;
    if (field == "-")
        return flags;
    for (std::string_view flag : splitFields(field, ',')) {
        if (flag == "constant")
            flags.isConstant = true;
        else if (flag == "array")
            flags.isArray = true;
        else
            flags.valid = false;
    }
    return flags;
}

// A new reader is built for each row. It records its errors in the report of the part the row
// belongs to, under that row's line in the whole table.
class TableReader {
public:
    TableReader(Scope& scope, FileReport& report, std::uint32_t file) : scope_(scope), report_(report), file_(file) {}

    // The kind and the field count must both match. For example, "global", NAME, TYPE, FLAGS has
    // four fields and goes to declareGlobal, while a "type" row with four fields fails.
    void declare(std::string_view row, std::uint32_t line)
    {
        line_ = line;
        const std::vector<std::string_view> fields = splitFields(row, '\t');
        const std::string_view kind = fields[0];
        if (kind == "type" && fields.size() == 3)
            declareType(fields[1], fields[2]);
        else if ((kind == "native" || kind == "function") && fields.size() == 5)
            declareFunction(kind == "native", fields[1], fields[2], fields[3], fields[4]);
        else if (kind == "global" && fields.size() == 4)
            declareGlobal(fields[1], fields[2], fields[3]);
        else
            fail("Row is not a type, native, function or global declaration with the right number of fields");
    }

private:
    // The column is always 1 because a fault is reported against the whole row.
    void fail(std::string message) { report_.errors.push_back({line_, 1, std::move(message)}); }

    // A name is taken if it is already bound as a type, function or global. In that case the later
    // row is reported and the first declaration stays.
    bool fresh(NameId name)
    {
        const NameInfo& info = scope_.names[name];
        if (info.type == kNone && info.function == kNone && info.global == kNone)
            return true;
        fail(std::string(info.text) + " is declared twice");
        return false;
    }

    // "nothing" is accepted only where allowNothing is set, which is for return types. Any other
    // spelling is interned and must already be bound to a type.
    bool typeOf(std::string_view spelled, TypeId& type, bool allowNothing)
    {
        if (allowNothing && spelled == "nothing") {
            type = builtin::Nothing;
            return true;
        }
        type = scope_.names[scope_.names.intern(spelled)].type;
        if (type != kNone)
            return true;
        fail("Unknown type " + std::string(spelled));
        return false;
    }

    // The parent must be declared in an earlier row, because typeOf only finds types that are
    // already bound.
    void declareType(std::string_view name, std::string_view parentName)
    {
        TypeId parent = builtin::Error;
        if (!typeOf(parentName, parent, false))
            return;
        // Only types that derive from handle can be extended. A row such as type NAME integer is
        // rejected.
        if (!scope_.types.isHandle(parent)) {
            fail("Type " + std::string(name) + " extends " + std::string(parentName) + ", which is no handle type");
            return;
        }
        const NameId id = scope_.names.intern(name);
        if (fresh(id))
            scope_.declareType(id, parent, {file_, line_});
    }

    void declareFunction(bool isNative, std::string_view name, std::string_view returns, std::string_view parameterList,
                         std::string_view flagField)
    {
        FunctionInfo info;
        if (!typeOf(returns, info.returns, true))
            return;
        std::vector<Parameter> parameters;
        // Each pair is split at its first space, so "integer x" gives type integer and name x.
        if (parameterList != "nothing") {
            for (std::string_view pair : splitFields(parameterList, ',')) {
                const std::size_t space = pair.find(' ');
                Parameter parameter;
                // An unknown type has already been reported by typeOf, so only a missing space
                // gets a message here. Either way the whole function is dropped.
                if (space == std::string_view::npos || !typeOf(pair.substr(0, space), parameter.type, false)) {
                    if (space == std::string_view::npos)
                        fail("Parameter \"" + std::string(pair) + "\" is not a type and a name");
                    return;
                }
                parameter.name = scope_.names.intern(pair.substr(space + 1));
                parameters.push_back(parameter);
            }
        }
        const Flags flags = readFlags(flagField);
        // Functions and natives accept only the constant flag. The array flag is reported as
        // unknown for them.
        if (!flags.valid || flags.isArray) {
            fail("Unknown flags " + std::string(flagField) + " for a " + (isNative ? "native" : "function"));
            return;
        }
        info.name = scope_.names.intern(name);
        info.isNative = isNative;
        info.isConstant = flags.isConstant;
        info.origin = {file_, line_};
        if (fresh(info.name))
            scope_.declareFunction(info, parameters);
    }

    void declareGlobal(std::string_view name, std::string_view typeName, std::string_view flagField)
    {
        GlobalInfo info;
        if (!typeOf(typeName, info.type, false))
            return;
        const Flags flags = readFlags(flagField);
        if (!flags.valid) {
            fail("Unknown flags " + std::string(flagField) + " for a global");
            return;
        }
        info.name = scope_.names.intern(name);
        info.isArray = flags.isArray;
        info.isConstant = flags.isConstant;
        info.initialized = true; // the table keeps no values; the library's own globals are trusted
        info.origin = {file_, line_};
        if (fresh(info.name))
            scope_.declareGlobal(info);
    }

    Scope& scope_;
    FileReport& report_;
    std::uint32_t file_;
    std::uint32_t line_ = 0;
};

} // namespace

// Rows are split on LF, and any trailing CR is removed, so tables with CR LF line breaks read the
// same.
std::vector<FileReport> declareLibraryTable(Scope& scope, std::string_view text)
{
    std::vector<std::string_view> rows = splitFields(text, '\n');
    for (std::string_view& row : rows) {
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
    }
    // A final line break leaves one empty last row. It is dropped so it is not counted as a line.
    if (!rows.empty() && rows.back().empty())
        rows.pop_back();

    // commonRows ends up one past the last type or native row. For example, with a type in row 0,
    // a native in row 2 and a function in row 3, it is 3, so rows 0 to 2 report as common.j and
    // the rest as Blizzard.j.
    std::size_t commonRows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].starts_with("native\t") || rows[i].starts_with("type\t"))
            commonRows = i + 1;
    }

    std::vector<FileReport> reports(2);
    reports[0].name = std::string(kCommonPartName) + std::string(kTablePartSuffix);
    reports[1].name = std::string(kBlizzardPartName) + std::string(kTablePartSuffix);
    // common.j is registered at firstFile and Blizzard.j at firstFile + 1. This is why the file
    // index passed to each reader is firstFile plus the part.
    const auto firstFile = static_cast<std::uint32_t>(scope.files.size());
    scope.files.push_back({std::string(kCommonPartName), true});
    scope.files.push_back({std::string(kBlizzardPartName), true});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t part = i < commonRows ? 0 : 1;
        // Empty rows still count toward the line total but declare nothing. Row numbers are
        // 1-based across the whole table, not per part.
        ++reports[part].lines;
        if (rows[i].empty())
            continue;
        TableReader reader(scope, reports[part], firstFile + static_cast<std::uint32_t>(part));
        reader.declare(rows[i], static_cast<std::uint32_t>(i + 1));
    }
    return reports;
}

} // namespace jass
