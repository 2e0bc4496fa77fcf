// Tests of the completion list and the auto-complete list made from the vocabulary and the table.
#include "aids/CompletionSetup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

using Lines = std::vector<std::string>;
using Words = std::vector<std::string_view>;

// A small table with two types, three natives, one function and two globals, enough to give one
// word both a type and a native spelling.
const std::vector<ApiDeclaration> kApi = parseJassApi("type\tlocation\tagent\n"
                                                     "type\tunit\twidget\n"
                                                     "native\tLocation\tlocation\treal x,real y\t-\n"
                                                     "native\tCreateGroup\tgroup\tnothing\t-\n"
                                                     "native\tGetUnitX\treal\tunit whichUnit\tconstant\n"
                                                     "function\tTriggerRegisterAnyUnitEventBJ\tnothing\ttrigger t,playerunitevent e\t-\n"
                                                     "global\tPLAYER_STATE_RESOURCE_GOLD\tplayerstate\tconstant\n"
                                                     "global\tALLIANCE_SHARED_ADVANCED_CONTROL\talliancetype\tconstant\n");

// Upper-case vocabulary words come back as the table spells them; LOCATION matches the type and
// the native and gives both, type first, and a word the table lacks keeps the vocabulary spelling.
TEST(CompletionItems, LibrarySpellingInVocabularyOrder)
{
    const Words vocabulary = {"ALLIANCE_SHARED_ADVANCED_CONTROL", "CREATEGROUP", "GETUNITX", "JASS_GAME_EVENTS_WAR3",
                              "LOCATION", "PLAYER_STATE_RESOURCE_GOLD", "UNIT"};
    EXPECT_EQ(completionItems(vocabulary, kApi),
              (Lines{"ALLIANCE_SHARED_ADVANCED_CONTROL", "CreateGroup", "GetUnitX", "JASS_GAME_EVENTS_WAR3", "location",
                     "Location", "PLAYER_STATE_RESOURCE_GOLD", "unit"}));
}

// Each declared word gives its spelling and then "=" and that spelling; natives and functions add
// parentheses, with "|" after them when the parameters are nothing and inside them otherwise,
// types and globals add nothing, and undeclared words give no pair.
TEST(AutoCompleteList, TemplatesFromTheTable)
{
    const Words vocabulary = {"CREATEGROUP", "GETUNITX", "JASS_GAME_EVENTS_WAR3", "LOCATION", "PLAYER_STATE_RESOURCE_GOLD",
                              "TRIGGERREGISTERANYUNITEVENTBJ", "UNIT"};
    EXPECT_EQ(autoCompleteList(vocabulary, kApi),
              (Lines{"CreateGroup", "=CreateGroup()|",               //
                     "GetUnitX", "=GetUnitX(|)",                     //
                     "location", "=location",                        //
                     "Location", "=Location(|)",                     //
                     "PLAYER_STATE_RESOURCE_GOLD", "=PLAYER_STATE_RESOURCE_GOLD", //
                     "TriggerRegisterAnyUnitEventBJ", "=TriggerRegisterAnyUnitEventBJ(|)", //
                     "unit", "=unit"}));
}

TEST(JassCompletionLists, EveryVocabularyWordAsTheLibrarySpellsIt)
{
    const CompletionLists lists = jassCompletionLists();
    const Lines &items = lists.items;
    // 1074 words; location, player and rect each name a type and a native.
    ASSERT_EQ(items.size(), 1077u);
    EXPECT_EQ(items.front(), "ability");
    EXPECT_EQ(items.back(), "widgetevent");
    // The position of a name, or the list size when it is missing, so EXPECT_LT checks that the
    // name is present.
    const auto at = [&](std::string_view name) { return std::find(items.begin(), items.end(), name) - items.begin(); };
    for (const char *name : {"CreateGroup", "unit", "PLAYER_STATE_RESOURCE_GOLD", "And", "Or", "Not",
                             "ALLIANCE_SHARED_ADVANCED_CONTROL", "JASS_GAME_EVENTS_WAR3"})
        EXPECT_LT(at(name), static_cast<long>(items.size())) << name;
    // Where a type and a native share a name, the native follows its type directly.
    EXPECT_EQ(at("Location"), at("location") + 1);
    EXPECT_EQ(at("Player"), at("player") + 1);
    EXPECT_EQ(at("Rect"), at("rect") + 1);
    // The vocabulary's order: "_" sorts before letters.
    EXPECT_LT(at("ALLIANCE_SHARED_XP"), at("alliancetype"));
}

TEST(JassCompletionLists, AutoCompleteKeysEachWithOneTemplateLine)
{
    const Lines list = jassCompletionLists().autoCompleteList;
    // Every word but JASS_GAME_EVENTS_WAR3, which today's library no longer declares.
    ASSERT_EQ(list.size(), 2u * 1076u);
    // Keys and template lines alternate: even places hold keys, odd places a line starting with
    // "=" and the key.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        EXPECT_NE(list[i].front(), '=');
        EXPECT_TRUE(list[i + 1].starts_with("=" + list[i])) << list[i + 1];
    }
    // Both parenthesis forms appear in the full list too.
    EXPECT_NE(std::find(list.begin(), list.end(), "=CreateGroup()|"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "=GetUnitX(|)"), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), "JASS_GAME_EVENTS_WAR3"), list.end());
}

} // namespace
} // namespace qm
