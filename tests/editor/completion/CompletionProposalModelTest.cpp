// Tests of the completion list's session on a real editor model: opening, keys, scrolling, accepting.
#include "editor/completion/CompletionProposalModel.h"

#include "EditorFixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using testing_support::linesOf;
using testing_support::load;
using testing_support::Lines;

const std::vector<std::string> kItems = {"ability", "And", "CreateGroup", "CreateTimer", "DestroyGroup", "GetUnitX",
                                         "location", "Location", "Or", "unit"};

class CompletionProposalTest : public testing::Test {
protected:
    CompletionProposalTest()
    {
        list.ItemList = kItems;
        list.AnsiStrings = true;
    }
    void openAt(std::string_view text, TextPos caret)
    {
        load(editor, text, caret);
        list.open(editor);
    }
    void press(std::uint8_t vkCode, TShortCut modifiers = scNone, std::optional<char32_t> ch = std::nullopt)
    {
        list.handleKey(editor, {shortcut(vkCode, modifiers), ch});
    }
    void type(char c) { press(0, scNone, static_cast<unsigned char>(c)); }
    std::string highlighted() const { return list.items()[static_cast<std::size_t>(list.position())]; }

    EditorModel editor;
    CompletionProposalModel list;
};

TEST_F(CompletionProposalTest, SettingsAsTheWindowIsConfigured)
{
    const CompletionProposalModel fresh;
    EXPECT_EQ(fresh.Position, 0);
    EXPECT_EQ(fresh.NbLinesInWindow, 6);
    EXPECT_EQ(fresh.Width, 262);
    EXPECT_EQ(fresh.ClSelect, clHighlight);
    EXPECT_EQ(fresh.ShortCut, 16416);
    EXPECT_EQ(fresh.EndOfTokenChr, "()[].");
    EXPECT_FALSE(fresh.AnsiStrings);
    EXPECT_FALSE(fresh.isOpen());
}

TEST_F(CompletionProposalTest, AnyCaseOfAPrefixHighlightsTheLibrarySpelling)
{
    for (const char *word : {"CREATEG", "createg", "CreateG"}) {
        openAt(std::string("set g = ") + word, {1, 9 + static_cast<int>(std::string_view(word).size())});
        EXPECT_TRUE(list.isOpen());
        EXPECT_EQ(list.currentWord(), word);
        EXPECT_EQ(highlighted(), "CreateGroup") << word;
        press(vk::Return);
        EXPECT_FALSE(list.isOpen());
        EXPECT_EQ(linesOf(editor), Lines{"set g = CreateGroup"});
        EXPECT_EQ(editor.caret(), (TextPos{1, 20}));
        EXPECT_FALSE(editor.hasSelection());
    }
}

TEST_F(CompletionProposalTest, CaseSensitiveWithoutAnsiStrings)
{
    list.AnsiStrings = false;
    openAt("CreateT", {1, 8});
    EXPECT_EQ(highlighted(), "CreateTimer");
    list.cancel();
    // No entry begins with "createg" in this case: the highlight stays where the last use left it,
    // and Enter puts that entry in place of the word.
    openAt("createg", {1, 8});
    EXPECT_EQ(highlighted(), "CreateTimer");
    press(vk::Return);
    EXPECT_EQ(linesOf(editor), Lines{"CreateTimer"});
}

TEST_F(CompletionProposalTest, WordStopsAtEndOfTokenCharactersOnly)
{
    openAt("x=CREATEG", {1, 10});
    EXPECT_EQ(list.currentWord(), "x=CREATEG");
    EXPECT_EQ(highlighted(), "ability"); // nothing matches: the first use keeps Position 0
    list.cancel();
    openAt("f(CREATEG", {1, 10});
    EXPECT_EQ(highlighted(), "CreateGroup");
    press(vk::Return);
    EXPECT_EQ(linesOf(editor), Lines{"f(CreateGroup"});
}

TEST_F(CompletionProposalTest, CaretBeyondTheLineEndMatchesTheFirstEntryAndPads)
{
    list.Position = 4;
    openAt("ab", {1, 5});
    EXPECT_EQ(list.currentWord(), "");
    EXPECT_EQ(highlighted(), "ability");
    press(vk::Down);
    press(vk::Return);
    EXPECT_EQ(linesOf(editor), Lines{"ab  And"});
    EXPECT_EQ(editor.caret(), (TextPos{1, 8}));
}

TEST_F(CompletionProposalTest, TypingAndBackspaceFollowInWordAndDocument)
{
    openAt("CREATE", {1, 7});
    EXPECT_EQ(highlighted(), "CreateGroup");
    type('T');
    EXPECT_EQ(list.currentWord(), "CREATET");
    EXPECT_EQ(linesOf(editor), Lines{"CREATET"});
    EXPECT_EQ(highlighted(), "CreateTimer");
    type('x');
    EXPECT_EQ(highlighted(), "CreateTimer"); // no entry begins with CREATETx: the highlight stays
    press(vk::Back, scNone, U'\b');
    press(vk::Back, scNone, U'\b');
    EXPECT_EQ(list.currentWord(), "CREATE");
    EXPECT_EQ(linesOf(editor), Lines{"CREATE"});
    EXPECT_EQ(highlighted(), "CreateGroup");
    EXPECT_TRUE(list.isOpen());
}

TEST_F(CompletionProposalTest, BackspaceOnAnEmptyWordLeavesTheDocument)
{
    openAt("a ", {1, 3});
    press(vk::Back, scNone, U'\b');
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(linesOf(editor), Lines{"a "});
    EXPECT_EQ(editor.caret(), (TextPos{1, 3}));
}

TEST_F(CompletionProposalTest, AParenthesisJoinsTheWordAndIsReplacedWithIt)
{
    openAt("GetU", {1, 5});
    type('(');
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(list.currentWord(), "GetU(");
    EXPECT_EQ(highlighted(), "GetUnitX");
    press(vk::Return);
    EXPECT_EQ(linesOf(editor), Lines{"GetUnitX"});
}

TEST_F(CompletionProposalTest, CancellingKeysTypeNothing)
{
    const std::pair<const char *, CompletionKey> keys[] = {
        {"Space", {shortcut(vk::Space), U' '}},
        {"Ctrl+Space", {shortcut(vk::Space, scCtrl), std::nullopt}},
        {"Escape", {shortcut(vk::Escape), U'\x1B'}},
        {"Brace", {shortcut(0xDB, scShift), U'{'}},
        {"Accented", {shortcut(0xDE), U'\u00E9'}},
        {"Ctrl+Backspace", {shortcut(vk::Back, scCtrl), U'\x7F'}},
    };
    for (const auto &[name, key] : keys) {
        openAt("Crea", {1, 5});
        list.handleKey(editor, key);
        EXPECT_FALSE(list.isOpen()) << name;
        EXPECT_EQ(linesOf(editor), Lines{"Crea"}) << name;
        EXPECT_FALSE(editor.modified()) << name;
    }
}

TEST_F(CompletionProposalTest, KeysThatDoNothingKeepTheListOpen)
{
    openAt("Crea", {1, 5});
    for (std::uint8_t k : {vk::Tab, vk::Left, vk::Right, vk::Home, vk::End, vk::Shift, vk::F6})
        press(k, scNone, k == vk::Tab ? std::optional<char32_t>(U'\t') : std::nullopt);
    press(vk::Back, scShift, U'\b');
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(highlighted(), "CreateGroup");
    EXPECT_EQ(linesOf(editor), Lines{"Crea"});
    EXPECT_EQ(editor.caret(), (TextPos{1, 5}));
}

TEST_F(CompletionProposalTest, HighlightMovesAndTheRowsFollow)
{
    openAt("", {1, 1});
    ASSERT_EQ(list.position(), 0);
    press(vk::Up);
    EXPECT_EQ(list.position(), 0); // nothing before the first
    press(vk::Next);
    EXPECT_EQ(list.position(), 6);
    EXPECT_EQ(list.topRow(), 1); // scrolled just enough to show it
    press(vk::Next);
    EXPECT_EQ(list.position(), 9); // stops at the last
    EXPECT_EQ(list.topRow(), 4);
    press(vk::Down);
    EXPECT_EQ(list.position(), 9);
    press(vk::Prior);
    EXPECT_EQ(list.position(), 3);
    EXPECT_EQ(list.topRow(), 3);
    press(vk::Home, scCtrl);
    EXPECT_EQ(list.position(), 0);
    EXPECT_EQ(list.topRow(), 0);
    press(vk::End, scCtrl);
    EXPECT_EQ(list.position(), 9);
    press(vk::Up, scCtrl);
    EXPECT_EQ(list.position(), 0);
    press(vk::Down, scCtrl);
    EXPECT_EQ(list.position(), 9);
    press(vk::Up);
    EXPECT_EQ(list.position(), 8);
}

TEST_F(CompletionProposalTest, ScrollBarAndRowPresses)
{
    openAt("", {1, 1});
    EXPECT_EQ(list.scrollMaximum(), 4); // 10 entries, 6 rows
    list.scrollTo(3);
    EXPECT_EQ(list.topRow(), 3);
    EXPECT_EQ(list.position(), 3); // dragged along with the rows
    list.scrollTo(99);
    EXPECT_EQ(list.topRow(), 4);
    list.pressRow(2);
    EXPECT_EQ(list.position(), 6);
    list.pressRow(6); // below the rows shown
    EXPECT_EQ(list.position(), 6);
    list.scrollTo(0);
    EXPECT_EQ(list.position(), 5); // the last row shown
    EXPECT_TRUE(list.isOpen());

    CompletionProposalModel shortList;
    shortList.ItemList = {"a", "b"};
    EXPECT_EQ(shortList.scrollMaximum(), 0);
}

TEST_F(CompletionProposalTest, HighlightCarriesOverAfterCancel)
{
    openAt("Dest", {1, 5});
    EXPECT_EQ(highlighted(), "DestroyGroup");
    press(vk::Escape);
    openAt("zzz", {1, 4});
    EXPECT_EQ(highlighted(), "DestroyGroup");
    EXPECT_EQ(list.topRow(), 0);
}

TEST_F(CompletionProposalTest, FocusLossClosesWithoutInserting)
{
    openAt("Crea", {1, 5});
    list.cancel();
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(linesOf(editor), Lines{"Crea"});
}

TEST_F(CompletionProposalTest, AcceptIsOneUndoStep)
{
    openAt("x\nlocal unit u = getunit", {2, 23});
    type('x');
    press(vk::Return);
    EXPECT_EQ(linesOf(editor), (Lines{"x", "local unit u = GetUnitX"}));
    editor.undo();
    EXPECT_EQ(linesOf(editor), (Lines{"x", "local unit u = getunitx"}));
}

TEST_F(CompletionProposalTest, AnEmptyListChangesNothing)
{
    CompletionProposalModel empty;
    load(editor, "abc", {1, 4});
    empty.open(editor);
    EXPECT_EQ(empty.position(), 0);
    empty.handleKey(editor, {shortcut(vk::Down), std::nullopt});
    empty.handleKey(editor, {shortcut(vk::Return), U'\r'});
    EXPECT_FALSE(empty.isOpen());
    EXPECT_EQ(linesOf(editor), Lines{"abc"});
}

} // namespace
} // namespace qm
