// The built-in library: the declaration table, and the same library given as JASS files.
#include "CheckerTestSupport.h"

#include "jass/LibraryTable.h"
#include "jass/Session.h"

#include <gtest/gtest.h>

namespace jass::testing {
namespace {

// One table gives two reports, for the common.j and Blizzard.j parts. The scope's function count
// is natives plus functions, 1544 + 984 = 2528, and types are not counted in either check.
TEST(LibraryTable, TheProductsTableDeclaresTheLibraryWithoutError)
{
    Session session;
    const std::vector<FileReport> reports = session.loadLibraryTable(libraryTable());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].name, "common.j (from jass-api.tsv)");
    EXPECT_EQ(reports[1].name, "Blizzard.j (from jass-api.tsv)");
    EXPECT_TRUE(reports[0].errors.empty()) << reports[0].errors.front().message;
    EXPECT_TRUE(reports[1].errors.empty()) << reports[1].errors.front().message;
    EXPECT_EQ(reports[0].lines + reports[1].lines, 4845u);
    // 134 types, 1544 natives, 984 functions, 2183 globals, besides the six built-in types.
    EXPECT_EQ(session.scope().functions.size(), 1544u + 984u);
    EXPECT_EQ(session.scope().globals.size(), 2183u);
}

// Declarations from both parts can be used from a script. The table's constant and array flags
// draw the same rejections that declared globals would.
TEST(LibraryTable, DeclarationsKeepTheirSignaturesAndFlags)
{
    checkRuleTable({
        {"natives, functions and globals of both parts",
         "function T takes nothing returns nothing\n"
         "    local unit u = CreateUnit(Player(0), 'hfoo', 0.0, 0.0, 270.0)\n"
         "    local real life = GetUnitState(u, UNIT_STATE_LIFE) + bj_PI\n"
         "    call BJDebugMsg(R2S(life))\n"
         "    set bj_lastCreatedUnit = u\n"
         "endfunction\n",
         {}},
        {"the table's flags: constant globals and arrays",
         "function T takes nothing returns nothing\n"
         "    set UNIT_STATE_LIFE = null\n"
         "    set bj_FORCE_PLAYER = null\n"
         "endfunction\n",
         {{2, "UNIT_STATE_LIFE is a constant and cannot be set"},
          {3, "bj_FORCE_PLAYER is an array: set one element"}}},
    });
}

// Columns are tab-separated. Row numbers run through the whole table: rows 1 to 5 land in the
// first report and rows 6 and 7 in the second, yet keep the numbers 6 and 7. Row 4 declares F
// validly, so row 5 is the duplicate. mismatch returns "" when the lists agree.
TEST(LibraryTable, FaultyRowsAreReportedWithTheirRowNumbers)
{
    Session session;
    const std::vector<FileReport> reports = session.loadLibraryTable("type\tagent\thandle\n"
                                                                     "type\tbroken\n"
                                                                     "type\tthing\tnosuchtype\n"
                                                                     "native\tF\tnothing\tagent a\t-\n"
                                                                     "native\tF\tnothing\tnothing\t-\n"
                                                                     "global\tG\tinteger\tweird\n"
                                                                     "function\tH\tnothing\tagent\t-\n");
    ASSERT_EQ(reports.size(), 2u);
    std::vector<Diagnostic> errors = reports[0].errors;
    errors.insert(errors.end(), reports[1].errors.begin(), reports[1].errors.end());
    EXPECT_EQ(mismatch(errors, {{2, "Row is not a type, native, function or global"},
                                {3, "Unknown type nosuchtype"},
                                {5, "F is declared twice"},
                                {6, "Unknown flags weird for a global"},
                                {7, "Parameter \"agent\" is not a type and a name"}}),
              "");
    EXPECT_EQ(reports[0].lines, 5u);
    EXPECT_EQ(reports[1].lines, 2u);
}

// The table is turned into two JASS texts and checked in one session: common.j first, then
// Blizzard.j, then the script. The script must then give exactly the errors that checkScript
// gives.
TEST(LibraryTable, TheSameLibraryAsJassFilesChecksCleanlyAndGivesTheSameErrors)
{
    const LibraryFiles files = libraryAsJass(libraryTable());
    const std::string script = readFile(casesDir() / "12-misc-semantic.j");

    Session fromFiles;
    const FileReport common = fromFiles.check("common.j", files.common, {});
    const FileReport blizzard = fromFiles.check("Blizzard.j", files.blizzard, {});
    EXPECT_TRUE(common.errors.empty()) << common.errors.front().line << ": " << common.errors.front().message;
    EXPECT_TRUE(blizzard.errors.empty()) << blizzard.errors.front().line << ": " << blizzard.errors.front().message;
    const FileReport viaFiles = fromFiles.check("input.j", script, {});

    EXPECT_EQ(viaFiles.errors, checkScript(script));
}

} // namespace
} // namespace jass::testing
