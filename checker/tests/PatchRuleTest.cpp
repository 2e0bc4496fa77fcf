// Game patches: their order, the patch table, the patch rule on scripts and what a script needs.
#include "CheckerTestSupport.h"

#include "jass/BuiltinTables.h"
#include "jass/GamePatch.h"
#include "jass/PatchNeeds.h"
#include "jass/PatchTable.h"
#include "jass/Session.h"
#include "jasscheck/CommandLine.h"

#include <gtest/gtest.h>

namespace jass::testing {
namespace {

// Tests the game-patch numbers the checker parses and orders, and the shipped table that gives
// each library name the patch it came with. It also covers the rule that reports names newer than
// a script's target patch, PatchNeeds, which finds the oldest patch a script can run on, and the
// command-line options for both. The table's ranks are checked against comparePatches. The rule
// and PatchNeeds are checked through the messages and patches they report. This helper parses text
// and fails the current test if parsing fails, returning a default GamePatch so the caller can go
// on; the tables below can therefore be written as plain strings.
GamePatch patch(std::string_view text)
{
    std::optional<GamePatch> parsed = GamePatch::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(GamePatch{});
}

TEST(GamePatch, ReadsPatchNumbersAndRefusesTheRest)
{
    // Accepted forms have two to four numbers split by dots, and may add a lowercase letter as in
    // 1.24a.
    for (std::string_view good : {"1.00", "1.27", "1.24a", "1.29.2", "1.29.2.9231", "2.0", "1.32.10.19202"})
        EXPECT_TRUE(GamePatch::parse(good)) << good;
    // Refused inputs: empty text, a single number, an empty field, a trailing dot, five fields, a
    // prefix, an uppercase letter, a letter where a number belongs, a trailing space, and a field
    // as long as 99999999999.
    for (std::string_view bad : {"", "1", "1.", ".27", "1..2", "1.27b.", "1.2.3.4.5", "v1.27", "1.27A", "1.x", "1.27 ",
                                 "99999999999.1"})
        EXPECT_FALSE(GamePatch::parse(bad)) << bad;
}

TEST(GamePatch, ComparesFieldByFieldWithTheLetterAfterTheNumber)
{
    struct Row {
        std::string_view older, newer;
    };
    // Fields compare as numbers, not as text, so 1.9 comes before 1.10 and 1.07 before 1.13. A
    // missing field ranks first, so 1.29 comes before 1.29.2. A letter places a patch after its
    // bare number and before the next one: 1.24, then 1.24a, then 1.24b, then 1.25.
    for (const Row& row : std::vector<Row>{{"1.24", "1.24a"},
                                           {"1.24a", "1.24b"},
                                           {"1.24b", "1.25"},
                                           {"1.9", "1.10"},
                                           {"1.07", "1.13"},
                                           {"1.29", "1.29.2"},
                                           {"1.29.2.9231", "1.30.0.9655"},
                                           {"1.32.9", "1.32.10.18820"}}) {
        EXPECT_LT(comparePatches(patch(row.older), patch(row.newer)), 0) << row.older << " < " << row.newer;
        EXPECT_GT(comparePatches(patch(row.newer), patch(row.older)), 0) << row.newer << " > " << row.older;
    }
    // Leading zeros do not change the value, so 1.0 and 1.00 compare equal.
    EXPECT_EQ(comparePatches(patch("1.0"), patch("1.00")), 0);
}

TEST(GamePatch, ATargetCoversEveryPatchItsFieldsBegin)
{
    struct Row {
        std::string_view target, introduced;
        bool covered;
    };
    // A target covers an introduced patch when its fields begin that patch's fields. So 1.29
    // covers 1.29.2.9231, but 1.29.0 does not, because its third field 0 is not 2. Otherwise an
    // older introduced patch is covered, as 1.24a under 1.27 or 1.31 under 1.31.1, and a newer one
    // is not, as 1.24a under 1.24.
    for (const Row& row : std::vector<Row>{{"1.29", "1.29.2.9231", true},
                                           {"1.29", "1.30.0.9655", false},
                                           {"1.29.0", "1.29.2.9231", false},
                                           {"1.29.2", "1.29.2.9231", true},
                                           {"1.27", "1.24a", true},
                                           {"1.24", "1.24a", false},
                                           {"1.24a", "1.24a", true},
                                           {"1.31.1", "1.31", true},
                                           {"1.00", "1.00", true}})
        EXPECT_EQ(patchCovers(patch(row.target), patch(row.introduced)), row.covered) << row.target << " " << row.introduced;
    // shortName drops the fourth field and keeps the letter.
    EXPECT_EQ(patch("1.29.2.9231").shortName(), "1.29.2");
    EXPECT_EQ(patch("1.24a").shortName(), "1.24a");
}

TEST(PatchTable, RanksTheShippedTableAndLeavesOutUnknownPatches)
{
    const PatchTable& table = builtinPatches();
    EXPECT_EQ(table.nameCount(), 4845u); // a row for every declaration of the library table
    // ASSERT ends the test here if CreateUnit has no patch, before the next line dereferences the
    // result.
    ASSERT_TRUE(table.patchOf("CreateUnit"));
    EXPECT_EQ(table.patchOf("CreateUnit")->text, "1.00");
    EXPECT_EQ(table.patchOf("BlzSetUnitMaxHP")->shortName(), "1.29.2");
    // The table covers type names such as agent, not only functions.
    EXPECT_EQ(table.patchOf("agent")->text, "1.24a");
    EXPECT_EQ(table.patchOf("NoSuchName"), nullptr);
    // Each rank from 0 up to patchCount minus one must be strictly newer than the one before. So
    // the distinct patches run from oldest to newest and none appears twice.
    for (std::size_t rank = 1; rank < table.patchCount(); ++rank)
        EXPECT_LT(comparePatches(table.patch(static_cast<PatchTable::Rank>(rank - 1)),
                                 table.patch(static_cast<PatchTable::Rank>(rank))), 0);

    // Rows are kind, name and patch split by tabs. A # line is a comment, a trailing \r is
    // accepted, and a row with no tabs is dropped. A row whose patch is - gives no patch, and that
    // name is not counted either, so only a and C make up the count of 2.
    const PatchTable own("# comment\ntype\ta\t1.24a\r\nnative\tB\t-\nglobal\tC\t1.00\nbroken row\n");
    EXPECT_EQ(own.nameCount(), 2u);
    EXPECT_EQ(own.patchOf("B"), nullptr);
    // Ranks follow patch order, not row order: C at 1.00 ranks below a at 1.24a although C comes
    // later in the text.
    EXPECT_LT(*own.rankOf("C"), *own.rankOf("a"));
}

TEST(PatchTable, ShippedBesideTheLibraryTableWithARowForEachOfItsRows)
{
    // The compiled-in patch table must match the data file byte for byte.
    EXPECT_EQ(builtinPatchTable(), readFile(sourceDir() / "data" / "patches.tsv"));
    // rows keeps the text up to the second tab of each non-empty, non-comment row: the kind and
    // the name. The two tables can then be compared while their other columns differ. A row with
    // one tab, or with none, is kept whole: find gives npos, npos + 1 wraps to 0, and substr takes
    // the entire row.
    const auto rows = [](std::string_view text) {
        std::vector<std::string> keys;
        std::size_t start = 0;
        while (start < text.size()) {
            // A last row with no newline ends at the end of the text. start then moves past size
            // and the loop stops.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view row = text.substr(start, end - start);
            start = end + 1;
            if (row.empty() || row.front() == '#') continue;
            const std::size_t second = row.find('\t', row.find('\t') + 1);
            keys.emplace_back(row.substr(0, second)); // kind and name
        }
        return keys;
    };
    // The keys must match in the same order, so each library row has exactly one patch row.
    EXPECT_EQ(rows(builtinPatchTable()), rows(builtinLibraryTable()));
}

// The script uses a type from 1.24a, a native from 1.29.2, a global from 1.00, and G, a function
// the script declares itself.
constexpr std::string_view kNewNames = "globals\n"
                                       "    agent a = null\n" // 1.24a type
                                       "endglobals\n"
                                       "function G takes nothing returns boolean\n"
                                       "    return true\n"
                                       "endfunction\n"
                                       "function F takes unit u returns nothing\n"
                                       "    call BlzSetUnitMaxHP(u, 10)\n" // 1.29.2
                                       "    set bj_lastCreatedUnit = u\n"  // 1.00
                                       "    call TriggerAddCondition(null, Filter(function G))\n"
                                       "endfunction\n";

TEST(PatchRule, ReportsUsesThatCameAfterTheTargetPatch)
{
    struct Row {
        std::string_view target;
        std::vector<Expected> errors;
    };
    // An empty target turns the rule off. Target 1.24 still reports agent, because 1.24a is newer
    // than 1.24. Target 1.29 covers 1.29.2, so nothing is reported there or above it.
    for (const Row& row : std::vector<Row>{
             {"", {}},
             {"1.00", {{2, "agent came with game patch 1.24a; this script targets 1.00"},
                       {8, "BlzSetUnitMaxHP came with game patch 1.29.2; this script targets 1.00"}}},
             {"1.24", {{2, "agent came with game patch 1.24a"}, {8, "BlzSetUnitMaxHP"}}},
             {"1.24a", {{8, "BlzSetUnitMaxHP came with game patch 1.29.2; this script targets 1.24a"}}},
             {"1.29", {}},
             {"1.31", {}}}) {
        CheckOptions options;
        options.targetPatch = std::string(row.target);
        EXPECT_EQ(mismatch(checkScript(kNewNames, options), row.errors), "") << "target " << row.target;
    }
}

TEST(PatchRule, AnnotationSetsTheTargetAndABadOneIsReportedAtItsLine)
{
    // The //# patch annotation takes the next word as the number and may sit among other flags. A
    // number that fails to parse, or a missing number, is reported at the annotation's own line,
    // and so is an annotation placed after a function. In the second row, 1.29.0 does not cover
    // 1.29.2, because the third fields differ.
    checkRuleTable({
        {"annotation before the globals",
         "//# patch 1.27\n"
         "function F takes unit u returns nothing\n"
         "    call BlzSetUnitMaxHP(u, 10)\n"
         "endfunction\n",
         {{3, "BlzSetUnitMaxHP came with game patch 1.29.2; this script targets 1.27"}}},
        {"annotation words beside other flags",
         "// a script\n//# +rb patch 1.29.0\nfunction F takes unit u returns integer\n"
         "    call BlzSetUnitMaxHP(u, 10)\n    return 0\nendfunction\n",
         {{4, "came with game patch 1.29.2; this script targets 1.29.0"}}},
        {"bad number", "  //# patch 1.x2\nfunction F takes nothing returns nothing\nendfunction\n",
         {{1, "\"1.x2\" is no game patch number"}}},
        {"no number", "//# patch\n", {{1, "//# patch needs the game patch"}}},
        {"after the first function",
         "function F takes nothing returns nothing\nendfunction\n//# patch 1.27\n"
         "function G takes unit u returns nothing\n    call BlzSetUnitMaxHP(u, 10)\nendfunction\n",
         {{3, "put it before the first function"}}},
        {"a script's own name is never a library use",
         "//# patch 1.00\nfunction MyMaxHP takes unit u returns nothing\nendfunction\n"
         "function G takes unit u returns nothing\n    call MyMaxHP(u)\nendfunction\n",
         {}},
    });
    const std::vector<Diagnostic> errors = checkScript("  //# patch 1.x2\n");
    ASSERT_EQ(errors.size(), 1u);
    // The column counts from 1 and points at the annotation after its two leading spaces, so it is
    // 3.
    EXPECT_EQ(errors[0].column, 3u);
}

TEST(PatchNeeds, NamesTheNewestPatchAndItsNames)
{
    Session session;
    session.loadLibraryTable(std::string(builtinLibraryTable()));
    // The PatchNeeds object is passed as the last argument of Session::check and collects the
    // library names the checked script uses.
    PatchNeeds needs(builtinPatches());
    session.check("input.j",
                  "function F takes unit u returns nothing\n"
                  "    call BlzSetUnitMaxHP(u, 10)\n"
                  "    call BlzSetUnitMaxHP(u, 11)\n"
                  "    call KillUnit(u)\n"
                  "    call BlzGetUnitAbility(u, 'A000')\n"
                  "endfunction\n",
                  {}, &needs);
    // The newest name decides the needed patch. BlzGetUnitAbility lifts it to 1.31.0, above the
    // 1.29.2 of BlzSetUnitMaxHP.
    EXPECT_EQ(needs.neededPatch().shortName(), "1.31.0");
    const std::vector<LibraryUse> newest = needs.newestUses(2);
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].name, "BlzGetUnitAbility");
    EXPECT_EQ(newest[0].line, 5u);
    EXPECT_EQ(newest[1].name, "BlzSetUnitMaxHP");
    EXPECT_EQ(newest[1].line, 2u); // its first use
    // The description lists every used name, newest first, with no cut to two. The parameter type
    // unit counts as a use on the function line.
    EXPECT_EQ(describePatchNeeds(needs), "This script runs on game patch 1.31.0 and later. Newest library names it uses: "
                                         "BlzGetUnitAbility (line 5), BlzSetUnitMaxHP (line 2), unit (line 1), KillUnit (line 4).");

    PatchNeeds none(builtinPatches());
    session.check("empty.j", "", {}, &none);
    // An empty script needs only 1.00 and is described as using no library names.
    EXPECT_EQ(describePatchNeeds(none), "This script runs on game patch 1.00 and later. It uses no library names.");
}

TEST(PatchCommandLine, PatchOptionsAndTheirUsageErrors)
{
    // --patch takes the next word or the text after =. Each file gets the target set most recently
    // before it, so a.j gets 1.27 and b.j gets 1.29.2.
    const std::vector<std::string_view> good = {"--patch", "1.27", "a.j", "--patch=1.29.2", "b.j"};
    const CommandLine line = parseCommandLine(good);
    ASSERT_EQ(line.error, "");
    ASSERT_EQ(line.inputs.size(), 2u);
    EXPECT_EQ(line.inputs[0].options.targetPatch, "1.27");
    EXPECT_EQ(line.inputs[1].options.targetPatch, "1.29.2");
    const std::vector<std::string_view> needs = {"--needs-patch", "a.j"};
    EXPECT_TRUE(parseCommandLine(needs).needsPatch);
    // Usage errors come from --patch with no value, a value that is not a patch number, an empty
    // value after =, and --needs-patch with no file.
    for (std::vector<std::string_view> bad : {std::vector<std::string_view>{"--patch"},
                                              {"--patch", "latest", "a.j"},
                                              {"--patch=", "a.j"},
                                              {"--needs-patch"}})
        EXPECT_NE(parseCommandLine(bad).error, "") << bad[0];
}

} // namespace
} // namespace jass::testing
