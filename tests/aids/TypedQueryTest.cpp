// Typed function-browser queries over the shipped Func.dat and library table.
#include "aids/FunctionBrowser.h"
#include "aids/TypedQuery.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

const TStringList &functionList()
{
    // Func.dat is loaded once, on the first call, and every test then shares the same list through
    // this function-local static.
    static const TStringList list = [] {
        TStringList loaded;
        loadFunctionList(loaded, std::string(QM_DATA_DIR) + "Func.dat");
        return loaded;
    }();
    return list;
}

bool shows(const std::vector<std::string> &shown, std::string_view name)
{
    // Linear search, because the filter's result keeps list order and is not sorted for lookup.
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

TEST(TypedQuery, NarrowsByParameterAndResultTypesWithTheirAncestry)
{
    struct Row {
        std::string_view text;
        std::vector<std::string_view> shown;
        std::vector<std::string_view> hidden;
    };
    // In these rows, "takes" and "returns" name type clauses that may come in either order and in
    // any case; a unit result also counts as a widget; other words such as "Group" or "x" narrow
    // by name; and an unknown type like "unitt" shows nothing.
    for (const Row &row : std::vector<Row>{
             {"returns unit", {"CreateUnit", "GetTriggerUnit", "FirstOfGroup"}, {"KillUnit", "GetUnitX", "CreateGroup"}},
             // A widget parameter accepts a unit; a unit result is also a widget.
             {"takes unit returns real", {"GetUnitX", "GetWidgetLife", "GetUnitState"}, {"CreateUnit", "KillUnit", "GetUnitTypeId"}},
             {"returns widget", {"GetTriggerWidget", "CreateUnit"}, {"GetUnitX"}},
             // A unit parameter does not accept any widget.
             {"takes widget returns real", {"GetWidgetLife"}, {"GetUnitX"}},
             {"Group takes unit", {"GroupAddUnit", "GroupRemoveUnit", "IsUnitInGroup"}, {"CreateGroup", "KillUnit", "ForGroup"}},
             {"TAKES Unit RETURNS Real", {"GetUnitX"}, {"KillUnit"}},
             {"takes nothing returns unit", {"GetTriggerUnit"}, {"CreateUnit"}},
             {"returns nothing takes timer", {"TimerStart", "DestroyTimer"}, {"CreateTimer", "TimerGetElapsed"}},
             {"takes handle returns integer", {"GetHandleId"}, {"GetUnitTypeId"}},
             {"unit x", {"GetUnitX", "SetUnitX"}, {"GetUnitY"}},
             {" returns unit", {"CreateUnit"}, {"KillUnit"}},
             {"unit  takes  unit ", {"GroupAddUnit", "KillUnit"}, {"CreateUnit"}},
             {"returns unitt", {}, {"CreateUnit", "KillUnit"}},
         }) {
        // builtinApiIndex supplies the parameter and result types; an entry the table knows
        // nothing about can only match by its name.
        const std::vector<std::string> shown = filterFunctionBrowser(functionList(), row.text, builtinApiIndex());
        for (std::string_view name : row.shown) EXPECT_TRUE(shows(shown, name)) << row.text << " shows " << name;
        for (std::string_view name : row.hidden) EXPECT_FALSE(shows(shown, name)) << row.text << " hides " << name;
    }
}

TEST(TypedQuery, ATextWithoutASpaceBetweenWordsFiltersAsBefore)
{
    // Spaces only at the ends are looked for in the entries, as the plain filter always did.
    for (std::string_view text : {"", "unit", "returns", "takes", "UNITID", "unit,", " ", "  ", "unit ", " returns ", "takes  "})
        EXPECT_EQ(filterFunctionBrowser(functionList(), text, builtinApiIndex()), filterFunctionList(functionList(), text)) << text;
}

TEST(TypedQuery, EntriesTheTableDoesNotKnowMatchOnlyByName)
{
    TStringList own;
    own.add("MyUnitHelper");
    own.add("CreateUnit");
    // MyUnitHelper is not in the table, so it is found through the words of its name; in the
    // second query only CreateUnit, whose types the table knows, is shown.
    EXPECT_EQ(filterFunctionBrowser(own, "unit helper", builtinApiIndex()), std::vector<std::string>{"MyUnitHelper"});
    EXPECT_EQ(filterFunctionBrowser(own, "unit returns unit", builtinApiIndex()), std::vector<std::string>{"CreateUnit"});
}

} // namespace
} // namespace qm
