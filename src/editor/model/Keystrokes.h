// The editor's keystroke table: which shortcut value runs which command, and the default table.
#pragma once

#include "EditorCommands.h"
#include "platform/Shortcut.h"

#include <optional>
#include <span>
#include <vector>

namespace qm {

struct TSynEditKeyStroke {
    TShortCut shortcut;
    TSynEditorCommand command;
};

// An ordered table of keystrokes; a shortcut occurs at most once.
class TSynEditKeyStrokes {
public:
    TSynEditKeyStrokes() = default;
    explicit TSynEditKeyStrokes(std::span<const TSynEditKeyStroke> entries) : entries_(entries.begin(), entries.end()) {}

    // The command bound to the exact shortcut value (key plus Shift, Ctrl and Alt bits), if any.
    std::optional<TSynEditorCommand> find(TShortCut shortcut) const;
    std::size_t count() const { return entries_.size(); }
    const std::vector<TSynEditKeyStroke> &entries() const { return entries_; }

private:
    std::vector<TSynEditKeyStroke> entries_;
};

// The 80 entries of the editor's standard table, in the order the menus-and-keys table lists them.
std::span<const TSynEditKeyStroke> defaultKeystrokeEntries();

// The editor's standard `Keystrokes`.
inline TSynEditKeyStrokes defaultKeystrokes() { return TSynEditKeyStrokes(defaultKeystrokeEntries()); }

} // namespace qm
