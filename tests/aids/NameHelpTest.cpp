// Hover text and signature help over the library: names at a column, calls around the caret, their texts.
#include "aids/NameHelp.h"

#include "jass/PatchTable.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Exercises hoverAt, hoverLines, signatureAt and signatureText against LibraryDeclarations built
// from builtinApiIndex and the built-in patch table, and against a ChainedDeclarations that puts a
// script lookup first. marked turns a row written with a "|" into the line and a 1-based column,
// so each row shows its position in place. Hover rows pin which columns count as being on a known
// name. Signature rows pin how the innermost unclosed call and its active parameter are chosen
// through nested calls, strings, rawcodes and comments.
const LibraryDeclarations &library()
{
    // A static local, built on the first call and shared by every test here.
    static const LibraryDeclarations lookup(builtinApiIndex(), jass::builtinPatches());
    return lookup;
}

// The line with "|" marking the column.
std::pair<std::string, int> marked(std::string_view text)
{
    // Every row must hold a "|"; its offset plus 1 is the column, so a "|" at offset 9 gives
    // column 10.
    const std::size_t bar = text.find('|');
    std::string line(text);
    line.erase(bar, 1);
    return {line, static_cast<int>(bar) + 1};
}

TEST(Hover, LibraryDeclarationsWrittenAsJass)
{
    struct Row {
        std::string_view name;
        std::vector<std::string> lines;
    };
    // The second hover line names the first game patch with the declaration, and constant natives
    // keep the word "constant".
    for (const Row &row : std::vector<Row>{
             {"CreateUnit",
              {"native CreateUnit takes player id, integer unitid, real x, real y, real face returns unit",
               "Game patch 1.00 and later"}},
             {"TriggerRegisterAnyUnitEventBJ",
              {"function TriggerRegisterAnyUnitEventBJ takes trigger trig, playerunitevent whichEvent returns nothing",
               "Game patch 1.07 and later"}},
             {"PLAYER_COLOR_RED", {"constant playercolor PLAYER_COLOR_RED", "Game patch 1.00 and later"}},
             {"unit", {"type unit extends widget", "Game patch 1.00 and later"}},
             {"agent", {"type agent extends handle", "Game patch 1.24a and later"}},
             {"GetTriggerUnit", {"constant native GetTriggerUnit takes nothing returns unit", "Game patch 1.00 and later"}},
             {"BlzSetUnitMaxHP",
              {"native BlzSetUnitMaxHP takes unit whichUnit, integer hp returns nothing", "Game patch 1.29.2 and later"}},
         }) {
        const std::optional<DeclarationInfo> info = library().find(row.name, {1, 1});
        ASSERT_TRUE(info) << row.name;
        EXPECT_EQ(hoverLines(*info), row.lines) << row.name;
    }
    EXPECT_FALSE(library().find("NoSuchName", {1, 1}));
    EXPECT_FALSE(library().find("createunit", {1, 1})); // JASS names are case-sensitive
}

TEST(Hover, OnlyANameTheLibraryKnowsUnderTheColumn)
{
    struct Row {
        std::string_view line; // "|" marks the column
        bool atCaret;
        std::string_view name; // empty: no tooltip
    };
    // With atCaret, a column just past a name's last letter still finds the name, as a caret there
    // would; without it, the "(" finds nothing. Comments, strings, rawcodes, hex literals and
    // names the library lacks give no tooltip.
    for (const Row &row : std::vector<Row>{
             {"    call |CreateUnit(p, 'hfoo', 0, 0, 0)", false, "CreateUnit"},
             {"    call CreateUni|t(p, 'hfoo', 0, 0, 0)", false, "CreateUnit"},
             {"    call CreateUnit|(p, 'hfoo', 0, 0, 0)", false, ""},
             {"    call CreateUnit|(p, 'hfoo', 0, 0, 0)", true, "CreateUnit"},
             {"    call| CreateUnit()", false, ""},
             {"    call MyOwnFunction|()", true, ""},
             {"    // |CreateUnit in a comment", false, ""},
             {"    set s = \"|CreateUnit\"", false, ""},
             {"    set i = '|hfoo'", false, ""},
             {"    set i = 0x|FF", false, ""},
             {"local |unit u", false, "unit"},
             {"|", true, ""},
         }) {
        const auto [line, column] = marked(row.line);
        const std::optional<Hover> hover = hoverAt(line, {3, column}, library(), row.atCaret);
        EXPECT_EQ(hover ? hover->info.name : "", row.name) << row.line;
    }
    const std::optional<Hover> hover = hoverAt("call KillUnit(u)", {1, 8}, library(), false);
    ASSERT_TRUE(hover);
    // KillUnit starts at column 6, and 14 is one past its last letter, so a span runs from the
    // name's start to one past its end.
    EXPECT_EQ(hover->span, (NameSpan{"KillUnit", 6, 14}));
}

TEST(Signature, FollowsTheCaretThroughNestedCallsStringsAndRawcodes)
{
    struct Row {
        std::string_view line; // "|" marks the caret
        std::string_view name; // empty: no signature
        int active;
    };
    // active counts, from 0, the commas of the innermost open known call before the caret. Commas
    // inside rawcodes, strings, nested calls or parentheses do not count, while surplus arguments
    // still do. A closed call, a caret before "(", a comment or an unknown name gives no
    // signature.
    for (const Row &row : std::vector<Row>{
             {"call CreateUnit(|", "CreateUnit", 0},
             {"call CreateUnit(p|", "CreateUnit", 0},
             {"call CreateUnit(p, |", "CreateUnit", 1},
             {"call CreateUnit(p, 'h,(o', |", "CreateUnit", 2},
             {"call CreateUnit(p, 'hfoo', GetRandomReal(|", "GetRandomReal", 0},
             {"call CreateUnit(p, 'hfoo', GetRandomReal(0, 1), |", "CreateUnit", 3},
             {"call CreateUnit(p, 'hfoo', (1 + (2)) * 3, |", "CreateUnit", 3},
             {"call DisplayTextToPlayer(p, 0, 0, \"a (b, c\" + I2S(1), |", "DisplayTextToPlayer", 4},
             {"call DisplayTextToPlayer(p, 0, 0, \"a (b, |c", "DisplayTextToPlayer", 3},
             {"call DisplayTextToPlayer(p, 0, 0, \"say \\\"(\\\", |", "DisplayTextToPlayer", 3},
             {"call CreateUnit(p, 'hfoo', 0, 0, 0)|", "", 0},
             {"call CreateUnit|(p)", "", 0},
             {"call CreateUnit(p, // comment, |", "", 0},
             {"if not(IsUnitType(u, |", "IsUnitType", 1},
             {"if IsUnitType(u, UNIT_TYPE_HERO) and (|", "", 0},
             {"call MyOwnFunction(|", "", 0},
             {"set u = udg_units[GetRandomInt(0, |", "GetRandomInt", 1},
             {"call KillUnit(u, extra, |", "KillUnit", 2},
             {"call CreateUnit(p)) , |", "", 0},
         }) {
        const auto [line, column] = marked(row.line);
        const std::optional<Signature> signature = signatureAt(line, {1, column}, library());
        EXPECT_EQ(signature ? signature->call.name : "", row.name) << row.line;
        if (signature) EXPECT_EQ(signature->activeParameter, row.active) << row.line;
    }
}

TEST(Signature, TextMarksEachParameter)
{
    // parameters holds start and end offsets into text, end excluded, so substr picks out "integer
    // unitid".
    const SignatureText create = signatureText(*library().find("CreateUnit", {1, 1}));
    EXPECT_EQ(create.text, "CreateUnit(player id, integer unitid, real x, real y, real face) returns unit");
    ASSERT_EQ(create.parameters.size(), 5u);
    EXPECT_EQ(create.text.substr(create.parameters[1].first, create.parameters[1].second - create.parameters[1].first),
              "integer unitid");
    const SignatureText none = signatureText(*library().find("GetTriggerUnit", {1, 1}));
    EXPECT_EQ(none.text, "GetTriggerUnit() returns unit");
    EXPECT_TRUE(none.parameters.empty());
}

// A script's own names plug in ahead of the library's.
class OwnNames : public DeclarationLookup {
public:
    // Answers only "Spawn", at any position; the hover shows the first two fields, the declaration
    // and its place.
    std::optional<DeclarationInfo> find(std::string_view name, TextPos) const override
    {
        if (name != "Spawn") return std::nullopt;
        return DeclarationInfo{"function Spawn takes integer count returns nothing", "line 120", true, "Spawn", {"integer count"}, "nothing"};
    }
};

TEST(Signature, TheScriptsOwnFunctionsComeFirst)
{
    OwnNames own;
    ChainedDeclarations chain;
    // The order of add is the order of asking, so Spawn comes from the script lookup.
    chain.add(&own);
    chain.add(&library());
    // The nested CreateUnit call is closed before the caret, so the caret is in Spawn after its
    // one comma.
    const std::optional<Signature> signature = signatureAt("call Spawn(CreateUnit(p, 1, 2, 3, 4), |", {1, 40}, chain);
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->text.text, "Spawn(integer count) returns nothing");
    EXPECT_EQ(signature->activeParameter, 1);
    EXPECT_EQ(hoverLines(*chain.find("Spawn", {1, 1})), (std::vector<std::string>{"function Spawn takes integer count returns nothing", "line 120"}));
    // Names the script lookup declines fall through to the library.
    EXPECT_TRUE(chain.find("KillUnit", {1, 1}));
}

} // namespace
} // namespace qm
