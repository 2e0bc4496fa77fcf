// Tests of reading the JASS library table.
#include "aids/JassApi.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

// Feeds tab-separated tables to parseJassApi and checks the ApiDeclaration records it returns, the
// exact EJassApiError message for each malformed line, and the size of the built-in table from
// jassApi. The kind at the start of a line fixes its field count, as the accepted and rejected
// rows show: three for type, five for native and function, and four for global.
TEST(ParseJassApi, ReadsEveryKindOfDeclaration)
{
    const auto api = parseJassApi("type\tunit\twidget\n"
                                  "native\tCreateGroup\tgroup\tnothing\t-\n"
                                  "function\tPolarProjectionBJ\tlocation\tlocation source,real dist,real angle\t-\n"
                                  "global\tbj_MAX_PLAYERS\tinteger\tconstant\n"
                                  "global\tbj_lastCreatedUnits\tunit\tconstant,array\r\n"
                                  "\n");
    // Six input lines give five declarations: the empty last line adds none, and the CRLF ending
    // leaves the fifth line's flags readable.
    ASSERT_EQ(api.size(), 5u);
    EXPECT_EQ(api[0], (ApiDeclaration{ApiKind::Type, "unit", "widget", "", false, false}));
    EXPECT_EQ(api[1], (ApiDeclaration{ApiKind::Native, "CreateGroup", "group", "nothing", false, false}));
    EXPECT_EQ(api[2].parameters, "location source,real dist,real angle");
    // The fourth field holds the parameters, and the word "nothing" there makes takesNothing true.
    EXPECT_TRUE(api[1].callable() && api[1].takesNothing());
    EXPECT_TRUE(api[2].callable() && !api[2].takesNothing());
    EXPECT_TRUE(api[3].isConstant && !api[3].isArray && !api[3].callable());
    EXPECT_TRUE(api[4].isConstant && api[4].isArray);
}

TEST(ParseJassApi, MalformedLinesNameTheirLine)
{
    const std::pair<const char *, const char *> cases[] = {
        {"type\tunit\twidget\nvariable\tx\ty\n", "jass-api.tsv line 2: unknown declaration kind 'variable'"},
        {"native\tF\tnothing\tnothing\n", "jass-api.tsv line 1: expected 5 fields, found 4"},
        {"type\tunit\twidget\textra\n", "jass-api.tsv line 1: expected 3 fields, found 4"},
        {"global\tx\tinteger\tconstnat\n", "jass-api.tsv line 1: unknown flag 'constnat'"},
        {"global\t\tinteger\t-\n", "jass-api.tsv line 1: empty field"},
    };
    for (const auto &[table, message] : cases) {
        try {
            parseJassApi(table);
            ADD_FAILURE() << "accepted: " << table;
        } catch (const EJassApiError &e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(BuiltInJassApi, HoldsTheWholeLibrary)
{
    const auto api = jassApi();
    const auto count = [&](ApiKind kind) { return std::count_if(api.begin(), api.end(), [&](const auto &d) { return d.kind == kind; }); };
    EXPECT_EQ(count(ApiKind::Type), 134);
    EXPECT_EQ(count(ApiKind::Native), 1544);
    EXPECT_EQ(count(ApiKind::Function), 984);
    EXPECT_EQ(count(ApiKind::Global), 2183);
    EXPECT_EQ(api.front().name, "agent");
}

} // namespace
} // namespace qm
