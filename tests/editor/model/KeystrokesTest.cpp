// The default keystroke table: its size, its uniqueness and the shortcut value of every command.
#include "editor/model/Keystrokes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qm {
namespace {

using C = TSynEditorCommand;

TEST(DefaultKeystrokes, HoldEightyDistinctShortcutsWithSevenDoubledCommands)
{
    const auto table = defaultKeystrokes();
    // 80 entries in all; each shortcut may appear once, and exactly seven commands have two
    // shortcuts each.
    ASSERT_EQ(table.count(), 80u);
    std::set<TShortCut> shortcuts;
    std::map<C, int> keysPerCommand;
    for (const auto &entry : table.entries()) {
        // insert reports false for a value it already holds, so a repeated shortcut is named in
        // the failure.
        EXPECT_TRUE(shortcuts.insert(entry.shortcut).second) << "shortcut " << entry.shortcut << " occurs twice";
        ++keysPerCommand[entry.command];
    }
    int doubled = 0;
    // Commands with one key, or with more than two, add nothing to the count.
    for (const auto &[command, keys] : keysPerCommand) doubled += keys == 2 ? 1 : 0;
    EXPECT_EQ(doubled, 7);
}

TEST(DefaultKeystrokes, MapTheDocumentedValues)
{
    // Raw shortcut values as the table stores them, each with its expected command; the doubled
    // commands here are copy, cut, paste, delete last char, undo, redo and line break.
    const struct {
        TShortCut value;
        C command;
    } cases[] = {
        {38, C::ecUp}, {8230, C::ecSelUp}, {40, C::ecDown}, {8232, C::ecSelDown},
        {37, C::ecLeft}, {8229, C::ecSelLeft}, {39, C::ecRight}, {8231, C::ecSelRight},
        {16421, C::ecWordLeft}, {24613, C::ecSelWordLeft}, {16423, C::ecWordRight}, {24615, C::ecSelWordRight},
        {34, C::ecPageDown}, {8226, C::ecSelPageDown}, {33, C::ecPageUp}, {8225, C::ecSelPageUp},
        {16418, C::ecPageBottom}, {24610, C::ecSelPageBottom}, {16417, C::ecPageTop}, {24609, C::ecSelPageTop},
        {36, C::ecLineStart}, {8228, C::ecSelLineStart}, {35, C::ecLineEnd}, {8227, C::ecSelLineEnd},
        {16420, C::ecEditorTop}, {24612, C::ecSelEditorTop}, {16419, C::ecEditorBottom}, {24611, C::ecSelEditorBottom},
        {16422, C::ecScrollUp}, {16424, C::ecScrollDown}, {45, C::ecToggleMode},
        {16429, C::ecCopy}, {16451, C::ecCopy}, {8238, C::ecCut}, {16472, C::ecCut},
        {8237, C::ecPaste}, {16470, C::ecPaste}, {46, C::ecDeleteChar},
        {8, C::ecDeleteLastChar}, {8200, C::ecDeleteLastChar}, {16392, C::ecDeleteLastWord},
        {16468, C::ecDeleteWord}, {16473, C::ecDeleteLine}, {24665, C::ecDeleteEOL},
        {32776, C::ecUndo}, {16474, C::ecUndo}, {40968, C::ecRedo}, {24666, C::ecRedo},
        {13, C::ecLineBreak}, {16461, C::ecLineBreak}, {16462, C::ecInsertLine}, {16449, C::ecSelectAll},
        {24649, C::ecBlockIndent}, {24661, C::ecBlockUnindent},
        {16432, C::ecGotoMarker0}, {16441, C::ecGotoMarker9}, {24624, C::ecSetMarker0}, {24633, C::ecSetMarker9},
        {24654, C::ecNormalSelect}, {24643, C::ecColumnSelect}, {24652, C::ecLineSelect},
        {9, C::ecTab}, {8201, C::ecShiftTab}, {24642, C::ecMatchBracket},
    };
    const auto table = defaultKeystrokes();
    for (const auto &c : cases) {
        const auto found = table.find(c.value);
        // ASSERT stops the test before an empty result is dereferenced.
        ASSERT_TRUE(found.has_value()) << c.value;
        EXPECT_EQ(*found, c.command) << c.value;
    }
    // The table above lists only markers 0 and 9; this loop checks all ten, so 16432 + 3 must give
    // gotoMarkerCommand(3) and 24624 + 3 must give setMarkerCommand(3).
    for (int n = 0; n <= 9; ++n) {
        EXPECT_EQ(table.find(static_cast<TShortCut>(16432 + n)), gotoMarkerCommand(n));
        EXPECT_EQ(table.find(static_cast<TShortCut>(24624 + n)), setMarkerCommand(n));
    }
}

TEST(DefaultKeystrokes, LeaveCompletionAndMenuKeysUnbound)
{
    const auto table = defaultKeystrokes();
    // None of these five values may have an entry in the table.
    for (TShortCut key : {TShortCut{16416}, TShortCut{8224}, TShortCut{16463}, TShortCut{117}, TShortCut{65}})
        EXPECT_FALSE(table.find(key).has_value()) << key;
}

} // namespace
} // namespace qm
