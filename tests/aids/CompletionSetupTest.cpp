// Tests of the completion list and the auto-complete list made from the vocabulary and the table.
#include "aids/CompletionSetup.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Lines = std::vector<std::string>;

const std::vector<ApiDeclaration> kApi = parseJassApi("type\tlocation\tagent\n"
                                                     "type\tunit\twidget\n"
                                                     "native\tLocation\tlocation\treal x,real y\t-\n"
                                                     "native\tCreateGroup\tgroup\tnothing\t-\n"
                                                     "native\tGetUnitX\treal\tunit whichUnit\tconstant\n"
                                                     "function\tTriggerRegisterAnyUnitEventBJ\tnothing\ttrigger t,playerunitevent e\t-\n"
                                                     "global\tPLAYER_STATE_RESOURCE_GOLD\tplayerstate\tconstant\n"
                                                     "global\tALLIANCE_SHARED_ADVANCED_CONTROL\talliancetype\tconstant\n");

TEST(CompletionItems, LibrarySpellingInVocabularyOrder)
{
    const Lines vocabulary = {"ALLIANCE_SHARED_ADVANCED_CONTROL=", "CREATEGROUP", "GETUNITX", "JASS_GAME_EVENTS_WAR3",
                              "LOCATION", "PLAYER_STATE_RESOURCE_GOLD", "UNIT"};
    EXPECT_EQ(completionItems(vocabulary, kApi),
              (Lines{"ALLIANCE_SHARED_ADVANCED_CONTROL", "CreateGroup", "GetUnitX", "JASS_GAME_EVENTS_WAR3", "location",
                     "Location", "PLAYER_STATE_RESOURCE_GOLD", "unit"}));
}

TEST(AutoCompleteList, TemplatesFromTheTable)
{
    const Lines vocabulary = {"CREATEGROUP", "GETUNITX", "JASS_GAME_EVENTS_WAR3", "LOCATION", "PLAYER_STATE_RESOURCE_GOLD",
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

} // namespace
} // namespace qm
