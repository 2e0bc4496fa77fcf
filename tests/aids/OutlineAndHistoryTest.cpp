// The outline's groups and filter over a script index, and the navigation history with its places following edits.
#include "aids/GameLibraryIndex.h"
#include "aids/NavigationHistory.h"
#include "aids/OutlineModel.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Checks buildOutline over a jass::ScriptIndex of a small script, then NavigationHistory. flatten
// prints each group's caption and its entries as label :line:column, so one comparison covers
// grouping, order and positions. The history tests call recordJump with a from place and a to
// place, then back and forward with the current caret. They also check how places follow inserted
// and deleted lines and how many places are kept.
const char *const kScript = "type mine extends handle\n"
                            "globals\n"
                            "    constant integer MAX = 8\n"
                            "    unit array Heroes\n"
                            "endglobals\n"
                            "native Extra takes nothing returns nothing\n"
                            "function SpawnHero takes player p, integer n returns unit\n"
                            "    local unit u\n"
                            "    return u\n"
                            "endfunction\n"
                            "function Main takes nothing returns nothing\n"
                            "endfunction\n";

std::vector<std::string> flatten(const std::vector<OutlineGroup> &groups)
{
    std::vector<std::string> lines;
    for (const OutlineGroup &group : groups) {
        lines.push_back(group.caption);
        for (const OutlineEntry &entry : group.entries)
            lines.push_back("  " + entry.label + " :" + std::to_string(entry.line) + ":" + std::to_string(entry.column));
    }
    return lines;
}

TEST(OutlineModelTest, GroupsDeclarationsInFileOrderAndFilters)
{
    const jass::ScriptIndex index = jass::ScriptIndex::build(kScript, gameLibraryIndex());
    // Columns are where names start: MAX follows the 21 characters of "    constant integer ", so
    // it is at column 22. The filter ignores case and checks names only, since "mine extends
    // handle" holds an "x" yet stays out; groups left empty keep their captions.
    const struct {
        const char *filter;
        std::vector<std::string> expected;
    } cases[] = {
        {"",
         {"Types", "  mine extends handle :1:6", "Globals", "  constant integer MAX :3:22", "  unit array Heroes :4:16",
          "Natives", "  Extra() returns nothing :6:8", "Functions",
          "  SpawnHero(player p, integer n) returns unit :7:10", "  Main() returns nothing :11:10"}},
        {"HERO",
         {"Types", "Globals", "  unit array Heroes :4:16", "Natives", "Functions",
          "  SpawnHero(player p, integer n) returns unit :7:10"}},
        {"x", {"Types", "Globals", "  constant integer MAX :3:22", "Natives", "  Extra() returns nothing :6:8", "Functions"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(flatten(buildOutline(index, c.filter)), c.expected) << c.filter;
}

TEST(OutlineModelTest, WithoutTypesTheTypesGroupIsLeftOut)
{
    const jass::ScriptIndex index = jass::ScriptIndex::build("", gameLibraryIndex());
    // An empty script drops the Types caption but keeps the other three groups, empty.
    EXPECT_EQ(flatten(buildOutline(index, "")), (std::vector<std::string>{"Globals", "Natives", "Functions"}));
}

TEST(GameLibraryIndexTest, DescribesLibraryNamesByKind)
{
    const auto library = gameLibraryIndex();
    EXPECT_EQ(describeLibraryDeclaration(*library->find("CreateUnit")), "CreateUnit: native of the game library");
    EXPECT_EQ(describeLibraryDeclaration(*library->find("BJDebugMsg")), "BJDebugMsg: function of the game library");
    // Each call hands back the same shared index.
    EXPECT_EQ(library.get(), gameLibraryIndex().get()) << "built once";
}

TEST(NavigationHistoryTest, BackAndForwardLikeABrowser)
{
    NavigationHistory history;
    // An empty history has nowhere to go back to.
    EXPECT_FALSE(history.back({1, 1}));
    history.recordJump({10, 5}, {3, 1});
    // Two jumps lead from {10, 5} to {3, 1} to {40, 2}, and back and forward then step through
    // these three places.
    history.recordJump({3, 1}, {40, 2});
    EXPECT_EQ(history.back({40, 2}), (TextPos{3, 1}));
    EXPECT_EQ(history.back({3, 1}), (TextPos{10, 5}));
    EXPECT_FALSE(history.back({10, 5})) << "the start of the history";
    EXPECT_EQ(history.forward({10, 5}), (TextPos{3, 1}));
    EXPECT_EQ(history.forward({3, 1}), (TextPos{40, 2}));
    EXPECT_FALSE(history.forward({40, 2}));

    EXPECT_EQ(history.back({40, 2}), (TextPos{3, 1}));
    history.recordJump({3, 1}, {7, 7}); // a new jump drops the way forward to 40
    EXPECT_FALSE(history.forward({7, 7}));
    EXPECT_EQ(history.back({7, 7}), (TextPos{3, 1}));
}

TEST(NavigationHistoryTest, GoingBackFromElsewhereComesBackThereOnForward)
{
    NavigationHistory history;
    history.recordJump({10, 1}, {20, 1});
    // Going back from a caret away from the last target first returns to that target and keeps the
    // caret's place, which forward later returns to.
    EXPECT_EQ(history.back({25, 4}), (TextPos{20, 1})) << "the caret moved on from the jump's target";
    EXPECT_EQ(history.back({20, 1}), (TextPos{10, 1}));
    EXPECT_EQ(history.forward({10, 1}), (TextPos{20, 1}));
    EXPECT_EQ(history.forward({20, 1}), (TextPos{25, 4}));

    NavigationHistory typedAtTheTarget;
    typedAtTheTarget.recordJump({10, 1}, {20, 1});
    EXPECT_EQ(typedAtTheTarget.back({20, 6}), (TextPos{10, 1})) << "moving within the target's line is no new place";
}

TEST(NavigationHistoryTest, PlacesFollowTheirTextWhenLinesComeAndGo)
{
    const struct {
        const char *name;
        bool insert;
        int at, count;
        std::vector<TextPos> expected;
    } cases[] = {
        {"InsertAbove", true, 5, 3, {{13, 2}, {23, 4}, {4, 1}}},
        {"InsertOnTheLineMovesIt", true, 10, 1, {{11, 2}, {21, 4}, {4, 1}}},
        {"InsertBelow", true, 30, 9, {{10, 2}, {20, 4}, {4, 1}}},
        {"DeleteAbove", false, 5, 3, {{7, 2}, {17, 4}, {4, 1}}},
        {"DeleteTheLineGoesToWhatTakesItsPlace", false, 9, 2, {{9, 1}, {18, 4}, {4, 1}}},
    };
    for (const auto &c : cases) {
        NavigationHistory history;
        history.recordJump({10, 2}, {20, 4});
        history.recordJump({20, 4}, {4, 1});
        if (c.insert)
            history.linesInserted(c.at, c.count);
        else
            history.linesDeleted(c.at, c.count);
        EXPECT_EQ(history.places(), c.expected) << c.name;
    }
}

TEST(NavigationHistoryTest, KeepsTheLatestPlacesOnly)
{
    NavigationHistory history;
    for (int i = 1; i <= 200; ++i)
        history.recordJump({i, 1}, {i, 2});
    // After 200 jumps exactly kMaxPlaces places remain and the newest target is last, so the
    // oldest places are dropped.
    EXPECT_EQ(history.places().size(), NavigationHistory::kMaxPlaces);
    EXPECT_EQ(history.places().back(), (TextPos{200, 2}));
}

} // namespace
} // namespace qm
