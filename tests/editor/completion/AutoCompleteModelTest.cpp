// Tests of the auto-complete command on a real editor model: key lookup, typing the template, the caret mark.
#include "editor/completion/AutoCompleteModel.h"

#include "EditorFixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using testing_support::linesOf;
using testing_support::load;
using testing_support::Lines;

class AutoCompleteTest : public testing::Test {
protected:
    AutoCompleteTest()
    {
        command.AutoCompleteList = {"CreateGroup", "=CreateGroup()|",
                                    "GetUnitX", "=GetUnitX(|)",
                                    "location", "=location",
                                    "Location", "=Location(|)",
                                    "ifx", "=if | then", "=    call x()", "=endif",
                                    "blanks", "=a", "=  b", "=      ", "=c",
                                    "bare",
                                    "two|", "=a|b", "=c|d",
                                    "lead", "=  a", "=b"};
    }
    bool runAt(std::string_view text, TextPos caret)
    {
        load(editor, text, caret);
        return command.execute(editor);
    }

    EditorModel editor;
    AutoCompleteModel command;
};

TEST_F(AutoCompleteTest, SettingsAsTheWindowIsConfigured)
{
    const AutoCompleteModel fresh;
    EXPECT_EQ(fresh.ShortCut, 8224);
    EXPECT_EQ(fresh.EndOfTokenChr, "()[].");
}

TEST_F(AutoCompleteTest, KeyLookupPrefersTheExactSpellingThenIgnoresCase)
{
    EXPECT_EQ(command.findKey("Location"), 6u);
    EXPECT_EQ(command.findKey("location"), 4u);
    EXPECT_EQ(command.findKey("LOCATION"), 4u);
    EXPECT_EQ(command.findKey("getunitx"), 2u);
    EXPECT_EQ(command.findKey("=location"), std::nullopt); // template lines are no keys
    EXPECT_EQ(command.findKey("GetUnit"), std::nullopt);
    EXPECT_EQ(command.templateLines(8), (std::vector<std::string_view>{"if | then", "    call x()", "endif"}));
    EXPECT_TRUE(command.templateLines(17).empty());
}

TEST_F(AutoCompleteTest, ReplacesTheWordAndLeavesTheCaretAtTheMark)
{
    ASSERT_TRUE(runAt("set g = creategroup", {1, 20}));
    EXPECT_EQ(linesOf(editor), Lines{"set g = CreateGroup()"});
    EXPECT_EQ(editor.caret(), (TextPos{1, 22}));

    ASSERT_TRUE(runAt("call f(GETUNITX + 1", {1, 16}));
    EXPECT_EQ(linesOf(editor), Lines{"call f(GetUnitX() + 1"});
    EXPECT_EQ(editor.caret(), (TextPos{1, 17}));
}

TEST_F(AutoCompleteTest, WithoutAMarkTheCaretEndsAfterTheTemplate)
{
    ASSERT_TRUE(runAt("local LOCATION l", {1, 15}));
    EXPECT_EQ(linesOf(editor), Lines{"local location l"});
    EXPECT_EQ(editor.caret(), (TextPos{1, 15}));
}

TEST_F(AutoCompleteTest, AWordThatIsNoKeyIsLeftAlone)
{
    for (const auto &[text, caret] : {std::pair<std::string_view, TextPos>{"x GetUnit", {1, 10}},
                                      {"GetUnitX ", {1, 10}},  // word empty after a blank
                                      {"GetUnitX", {1, 12}},   // caret beyond the end
                                      {"x=GetUnitX", {1, 11}}}) {
        EXPECT_FALSE(runAt(text, caret)) << text;
        EXPECT_EQ(linesOf(editor), Lines{std::string(text)});
        EXPECT_EQ(editor.caret(), caret);
        EXPECT_FALSE(editor.modified());
    }
}

TEST_F(AutoCompleteTest, MultiLineTemplateKeepsItsIndentationRelativeToTheWordsLine)
{
    ASSERT_TRUE(runAt("    ifx", {1, 8}));
    EXPECT_EQ(linesOf(editor), (Lines{"    if  then", "        call x()", "    endif"}));
    EXPECT_EQ(editor.caret(), (TextPos{1, 8}));
}

TEST_F(AutoCompleteTest, TextAfterTheWordFollowsTheLastTemplateLine)
{
    ASSERT_TRUE(runAt("ifx // done", {1, 4}));
    EXPECT_EQ(linesOf(editor), (Lines{"if  then", "    call x()", "endif // done"}));
    EXPECT_EQ(editor.caret(), (TextPos{1, 4}));
}

TEST_F(AutoCompleteTest, BlankTemplateLinesNeverJoinLines)
{
    ASSERT_TRUE(runAt("  blanks", {1, 9}));
    EXPECT_EQ(linesOf(editor), (Lines{"  a", "    b", "", "  c"}));
    EXPECT_EQ(editor.caret(), (TextPos{4, 4}));
}

TEST_F(AutoCompleteTest, LaterLinesStartAtTheLinesIndentationWhereverTheWordStood)
{
    ASSERT_TRUE(runAt("  x = lead", {1, 11}));
    EXPECT_EQ(linesOf(editor), (Lines{"  x =   a", "  b"}));
    EXPECT_EQ(editor.caret(), (TextPos{2, 4}));
}

TEST_F(AutoCompleteTest, TheLastMarkWins)
{
    ASSERT_TRUE(runAt("two|", {1, 5}));
    EXPECT_EQ(linesOf(editor), (Lines{"a|b", "cd"}));
    EXPECT_EQ(editor.caret(), (TextPos{2, 2}));
}

TEST_F(AutoCompleteTest, OneUndoTakesTheWholeCommandBack)
{
    load(editor, "  call f()\n    ifx", {2, 8});
    editor.typeChar(' ');
    editor.execute(TSynEditorCommand::ecDeleteLastChar);
    ASSERT_TRUE(command.execute(editor));
    ASSERT_EQ(linesOf(editor), (Lines{"  call f()", "    if  then", "        call x()", "    endif"}));
    editor.undo();
    EXPECT_EQ(linesOf(editor), (Lines{"  call f()", "    ifx"}));
    EXPECT_EQ(editor.caret(), (TextPos{2, 8}));
    editor.redo();
    EXPECT_EQ(linesOf(editor), (Lines{"  call f()", "    if  then", "        call x()", "    endif"}));
    EXPECT_EQ(editor.caret(), (TextPos{2, 8}));
}

TEST_F(AutoCompleteTest, AKeyWithoutTemplateDeletesTheWord)
{
    ASSERT_TRUE(runAt("x bare", {1, 7}));
    EXPECT_EQ(linesOf(editor), Lines{"x"});
    EXPECT_EQ(editor.caret(), (TextPos{1, 3}));
}

} // namespace
} // namespace qm
