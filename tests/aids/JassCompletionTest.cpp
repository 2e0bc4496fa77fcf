// Tests of the completion aids as the main window configures them, with the real vocabulary and table.
#include "aids/CompletionSetup.h"

#include "editor/completion/AutoCompleteModel.h"
#include "editor/completion/CompletionProposalModel.h"
#include "editor/model/EditorModel.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

// Builds a CompletionProposalModel and an AutoCompleteModel through setUpJassCompletion, then
// checks the line an EditorModel ends with after a proposal is accepted or an auto-completion
// runs. Each check reloads the same editor with one line, with the caret at the end of the word.
class JassCompletionTest : public testing::Test {
protected:
    JassCompletionTest() { setUpJassCompletion(proposal, autoComplete); }
    void load(std::string_view text, TextPos caret)
    {
        editor.loadFromBytes(text);
        editor.setCaret(caret);
    }
    EditorModel editor;
    CompletionProposalModel proposal;
    AutoCompleteModel autoComplete;
};

TEST_F(JassCompletionTest, CtrlSpaceWritesTheLibrarySpellingForAnyCase)
{
    for (std::string_view word : {"CREATEG", "createg", "CreateG"}) {
        // Column 16 is just past the word: the 8 characters of "set g = " plus 7 letters.
        load("set g = " + std::string(word), {1, 16});
        proposal.open(editor);
        proposal.handleKey(editor, {shortcut(vk::Return), U'\r'});
        EXPECT_EQ(editor.line(1), "set g = CreateGroup") << word;
    }
}

TEST_F(JassCompletionTest, ShiftSpaceWritesACallWithTheCaretInside)
{
    load("call displaytexttoplayer", {1, 25});
    ASSERT_TRUE(autoComplete.execute(editor));
    EXPECT_EQ(editor.line(1), "call DisplayTextToPlayer()");
    // Column 26 lies between the parentheses, since "call DisplayTextToPlayer(" is 25 characters.
    EXPECT_EQ(editor.caret(), (TextPos{1, 26}));

    // The lowercase "location" is accepted yet the line is unchanged, while "Location" gets
    // parentheses, so case decides which declaration applies.
    load("local location l = location", {1, 28});
    ASSERT_TRUE(autoComplete.execute(editor));
    EXPECT_EQ(editor.line(1), "local location l = location");

    load("local location l = Location", {1, 28});
    ASSERT_TRUE(autoComplete.execute(editor));
    EXPECT_EQ(editor.line(1), "local location l = Location()");
    EXPECT_EQ(editor.caret(), (TextPos{1, 29}));
}

TEST_F(JassCompletionTest, ShiftSpaceLeavesUnknownWordsAlone)
{
    for (std::string_view word : {"JASS_GAME_EVENTS_WAR3", "set", "myFunction"}) {
        load(word, {1, static_cast<int>(word.size()) + 1});
        EXPECT_FALSE(autoComplete.execute(editor)) << word;
        EXPECT_EQ(editor.line(1), word);
    }
}

} // namespace
} // namespace qm
