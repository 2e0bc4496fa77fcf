// "Did you mean": distances and the index of near spellings.
#include "jass/NameSuggester.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace jass {
namespace {

// Each pair is checked both ways, so the distance must be symmetric. Adjacent swaps cost one edit
// ("ab"/"ba", "cuont"/"count") and case is ignored ("killunit"/"KillUnit" is 0).
TEST(NameSuggester, EditDistanceCountsEditsAndSwapsIgnoringCase)
{
    struct Row {
        std::string_view a, b;
        std::uint32_t distance;
    };
    const Row rows[] = {{"count", "count", 0}, {"cuont", "count", 1}, {"KillUnti", "KillUnit", 1},
                        {"untit", "unit", 1},  {"killunit", "KillUnit", 0}, {"abc", "xyz", 3},
                        {"", "abc", 3},        {"ab", "ba", 1},        {"kitten", "sitting", 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " / " + std::string(row.b));
        EXPECT_EQ(editDistance(row.a, row.b), row.distance);
        EXPECT_EQ(editDistance(row.b, row.a), row.distance);
    }
}

// declare sets global to 1 so the predicate in suggest accepts the name. A deque is used because
// adding to its end does not relocate earlier elements.
struct Names {
    NameTable names;
    NameSuggester suggester;
    std::deque<std::string> storage; // the table keeps views, so the spellings must stay put

    NameId declare(std::string text)
    {
        const NameId id = names.intern(storage.emplace_back(std::move(text)));
        names[id].global = 1;
        suggester.noteDeclared(names, id);
        return id;
    }
    std::string suggest(std::string_view spelling)
    {
        // Only ids whose global is not kNone are accepted. No suggestion becomes "".
        const NameId near = suggester.suggest(names, spelling, [this](NameId id) { return names[id].global != kNone; });
        return near == kNone ? "" : std::string(names[near].text);
    }
};

// "X" finds "x" at distance 0, but "y" is one edit from "x" and still gets nothing, so one edit is
// too far for a one-letter name.
TEST(NameSuggester, SuggestsTheNearestDeclaredNameOnly)
{
    Names n;
    for (const char* name : {"count", "counter", "KillUnit", "CreateUnit", "unit", "x", "gUnits"})
        n.declare(name);
    struct Row {
        std::string_view query, expected;
    };
    const Row rows[] = {
        {"cuont", "count"},       {"coutn", "count"},      {"cuonter", "counter"},  {"KillUnti", "KillUnit"},
        {"killunit", "KillUnit"}, {"CreatUnit", "CreateUnit"}, {"X", "x"},      {"y", ""},
        {"undefinedThing", ""},   {"gUnitz", "gUnits"},       {"abc", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.query));
        EXPECT_EQ(n.suggest(row.query), row.expected);
    }
}

// The index must pick up names declared after a query has already been answered.
TEST(NameSuggester, NamesDeclaredAfterTheFirstQueryAreFound)
{
    Names n;
    n.declare("alpha");
    EXPECT_EQ(n.suggest("betta"), "");
    n.declare("beta");
    EXPECT_EQ(n.suggest("betta"), "beta");
}

// With global reset to kNone the predicate rejects count, so the close match gives no suggestion.
TEST(NameSuggester, OnlyNamesTheCallerAcceptsAreSuggested)
{
    Names n;
    const NameId count = n.declare("count");
    n.names[count].global = kNone;
    EXPECT_EQ(n.suggest("cuont"), "");
}

// Among 20000 similar names the one-swap typo still finds its name, and a 200-character query
// finds none.
TEST(NameSuggester, ManyNamesAndQueriesStayIndexed)
{
    Names n;
    for (int i = 0; i < 20000; ++i)
        n.declare("name" + std::to_string(i) + "value");
    EXPECT_EQ(n.suggest("name123valeu"), "name123value");
    EXPECT_EQ(n.suggest(std::string(200, 'a')), "");
}

} // namespace
} // namespace jass
