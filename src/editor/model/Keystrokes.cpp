// The editor's standard keystroke table and the shortcut lookup.
#include "Keystrokes.h"

#include <array>

namespace qm {

namespace {

using C = TSynEditorCommand;

// The helpers build each table entry's shortcut from a key code plus modifier flags, so the table
// can be constant and built at compile time.
constexpr TShortCut key(std::uint8_t k) { return shortcut(k); }
constexpr TShortCut shift(std::uint8_t k) { return shortcut(k, scShift); }
constexpr TShortCut ctrl(std::uint8_t k) { return shortcut(k, scCtrl); }
constexpr TShortCut ctrlShift(std::uint8_t k) { return shortcut(k, scCtrl | scShift); }
constexpr TShortCut alt(std::uint8_t k) { return shortcut(k, scAlt); }
constexpr TShortCut shiftAlt(std::uint8_t k) { return shortcut(k, scShift | scAlt); }
// Expects an upper-case letter and counts on the letter key codes being consecutive from vk::KeyA:
// letter('C') is vk::KeyA + 2.
constexpr std::uint8_t letter(char c) { return static_cast<std::uint8_t>(vk::KeyA + (c - 'A')); }
// Expects 0 to 9 and counts on the digit key codes being consecutive from vk::Key0: digit(3) is
// vk::Key0 + 3.
constexpr std::uint8_t digit(int d) { return static_cast<std::uint8_t>(vk::Key0 + d); }

// No shortcut appears twice here, so their order decides no lookup; a command may have two
// shortcuts, as copy, cut, paste, undo, redo and line break do, for example Ctrl+Insert and Ctrl+C
// both copy.
constexpr std::array<TSynEditKeyStroke, 80> kDefaultKeystrokes = {{
    {key(vk::Up), C::ecUp},
    {shift(vk::Up), C::ecSelUp},
    {key(vk::Down), C::ecDown},
    {shift(vk::Down), C::ecSelDown},
    {key(vk::Left), C::ecLeft},
    {shift(vk::Left), C::ecSelLeft},
    {key(vk::Right), C::ecRight},
    {shift(vk::Right), C::ecSelRight},
    {ctrl(vk::Left), C::ecWordLeft},
    {ctrlShift(vk::Left), C::ecSelWordLeft},
    {ctrl(vk::Right), C::ecWordRight},
    {ctrlShift(vk::Right), C::ecSelWordRight},
    {key(vk::Next), C::ecPageDown},
    {shift(vk::Next), C::ecSelPageDown},
    {key(vk::Prior), C::ecPageUp},
    {shift(vk::Prior), C::ecSelPageUp},
    {ctrl(vk::Next), C::ecPageBottom},
    {ctrlShift(vk::Next), C::ecSelPageBottom},
    {ctrl(vk::Prior), C::ecPageTop},
    {ctrlShift(vk::Prior), C::ecSelPageTop},
    {key(vk::Home), C::ecLineStart},
    {shift(vk::Home), C::ecSelLineStart},
    {key(vk::End), C::ecLineEnd},
    {shift(vk::End), C::ecSelLineEnd},
    {ctrl(vk::Home), C::ecEditorTop},
    {ctrlShift(vk::Home), C::ecSelEditorTop},
    {ctrl(vk::End), C::ecEditorBottom},
    {ctrlShift(vk::End), C::ecSelEditorBottom},
    {ctrl(vk::Up), C::ecScrollUp},
    {ctrl(vk::Down), C::ecScrollDown},
    {key(vk::Insert), C::ecToggleMode},
    {ctrl(vk::Insert), C::ecCopy},
    {ctrl(letter('C')), C::ecCopy},
    {shift(vk::Delete), C::ecCut},
    {ctrl(letter('X')), C::ecCut},
    {shift(vk::Insert), C::ecPaste},
    {ctrl(letter('V')), C::ecPaste},
    {key(vk::Delete), C::ecDeleteChar},
    {key(vk::Back), C::ecDeleteLastChar},
    {shift(vk::Back), C::ecDeleteLastChar},
    {ctrl(vk::Back), C::ecDeleteLastWord},
    {ctrl(letter('T')), C::ecDeleteWord},
    {ctrl(letter('Y')), C::ecDeleteLine},
    {ctrlShift(letter('Y')), C::ecDeleteEOL},
    {alt(vk::Back), C::ecUndo},
    {ctrl(letter('Z')), C::ecUndo},
    {shiftAlt(vk::Back), C::ecRedo},
    {ctrlShift(letter('Z')), C::ecRedo},
    {key(vk::Return), C::ecLineBreak},
    {ctrl(letter('M')), C::ecLineBreak},
    {ctrl(letter('N')), C::ecInsertLine},
    {ctrl(letter('A')), C::ecSelectAll},
    {ctrlShift(letter('I')), C::ecBlockIndent},
    {ctrlShift(letter('U')), C::ecBlockUnindent},
    {ctrl(digit(0)), C::ecGotoMarker0},
    {ctrl(digit(1)), C::ecGotoMarker1},
    {ctrl(digit(2)), C::ecGotoMarker2},
    {ctrl(digit(3)), C::ecGotoMarker3},
    {ctrl(digit(4)), C::ecGotoMarker4},
    {ctrl(digit(5)), C::ecGotoMarker5},
    {ctrl(digit(6)), C::ecGotoMarker6},
    {ctrl(digit(7)), C::ecGotoMarker7},
    {ctrl(digit(8)), C::ecGotoMarker8},
    {ctrl(digit(9)), C::ecGotoMarker9},
    {ctrlShift(digit(0)), C::ecSetMarker0},
    {ctrlShift(digit(1)), C::ecSetMarker1},
    {ctrlShift(digit(2)), C::ecSetMarker2},
    {ctrlShift(digit(3)), C::ecSetMarker3},
    {ctrlShift(digit(4)), C::ecSetMarker4},
    {ctrlShift(digit(5)), C::ecSetMarker5},
    {ctrlShift(digit(6)), C::ecSetMarker6},
    {ctrlShift(digit(7)), C::ecSetMarker7},
    {ctrlShift(digit(8)), C::ecSetMarker8},
    {ctrlShift(digit(9)), C::ecSetMarker9},
    {ctrlShift(letter('N')), C::ecNormalSelect},
    {ctrlShift(letter('C')), C::ecColumnSelect},
    {ctrlShift(letter('L')), C::ecLineSelect},
    {key(vk::Tab), C::ecTab},
    {shift(vk::Tab), C::ecShiftTab},
    {ctrlShift(letter('B')), C::ecMatchBracket},
}};

} // namespace

// The span views the static table, so callers read it without a copy and it stays valid for the
// whole run.
std::span<const TSynEditKeyStroke> defaultKeystrokeEntries() { return kDefaultKeystrokes; }

// The entries are scanned in order and the first whose shortcut matches gives the command; a
// shortcut no entry has gives nullopt. The lookup time grows with the number of entries.
std::optional<TSynEditorCommand> TSynEditKeyStrokes::find(TShortCut shortcut) const
{
    for (const auto &entry : entries_)
        if (entry.shortcut == shortcut) return entry.command;
    return std::nullopt;
}

} // namespace qm
