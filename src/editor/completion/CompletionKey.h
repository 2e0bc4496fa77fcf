// A key as the completion list receives it, and what the list does with it.
#pragma once

#include "platform/Shortcut.h"

#include <optional>
#include <string_view>

namespace qm {

// The key with its Shift/Ctrl/Alt bits (a shortcut value), and the character the key types, if
// any, as the editor would receive it: Ctrl+letter gives its control character, Ctrl+Backspace code
// 127, a key that types nothing (Shift alone, F5) none. Characters are code points; anything above
// "z" (122) closes the list, so the caller need not fold them into the code page.
struct CompletionKey {
    TShortCut shortcut = 0;
    std::optional<char32_t> character;
};

enum class CompletionKeyAction {
    Nothing,      // the list stays as it is
    TypeChar,     // the character joins the word and the document
    DeleteChar,   // the word and the document lose their last character
    Previous,
    Next,
    First,
    Last,
    PageUp,
    PageDown,
    Accept,
    Cancel,
};

// The list's key table. wordEmpty tells whether the current word is empty (Backspace then does nothing).
CompletionKeyAction completionKeyAction(const CompletionKey &key, bool wordEmpty);

// A key written by name, for scripts and tests: "Enter", "Escape", "Space", "Tab", "Backspace", "Up",
// "Down", "Left", "Right", "Home", "End", "PageUp", "PageDown", or one printable character typed as
// it stands ("R", "("), each optionally after "Ctrl+", "Shift+" and "Alt+" in any order. The key
// carries the character it would type (Ctrl+letter its control character, Ctrl+Backspace 127).
// None for a name it does not know.
std::optional<CompletionKey> completionKeyNamed(std::string_view name);

} // namespace qm
