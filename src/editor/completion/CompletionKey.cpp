// The completion list's key table.
#include "editor/completion/CompletionKey.h"

#include <array>

namespace qm {

CompletionKeyAction completionKeyAction(const CompletionKey &key, bool wordEmpty)
{
    using A = CompletionKeyAction;
    const bool ctrl = (key.shortcut & scCtrl) != 0;
    // Backspace and the character rule need Shift and Alt together but Ctrl apart.
    const bool shiftOrAlt = (key.shortcut & (scShift | scAlt)) != 0;
    switch (keyOf(key.shortcut)) {
    // Enter accepts with any modifiers.
    case vk::Return: return A::Accept;
    case vk::Escape:
    case vk::Space: return A::Cancel;
    case vk::Back:
        // Ctrl+Backspace types the character 127, which closes the list like any control character.
        if (ctrl && (key.shortcut & scAlt) == 0) return A::Cancel;
        // Ctrl+Alt+Backspace lands here, because Alt is set, and does nothing. So does plain
        // Backspace when the word is empty.
        return (shiftOrAlt || wordEmpty) ? A::Nothing : A::DeleteChar;
    case vk::Up: return ctrl ? A::First : A::Previous;
    case vk::Down: return ctrl ? A::Last : A::Next;
    case vk::Home: return ctrl ? A::First : A::Nothing;
    case vk::End: return ctrl ? A::Last : A::Nothing;
    case vk::Prior: return A::PageUp;
    case vk::Next: return A::PageDown;
    case vk::Left:
    case vk::Right:
    case vk::Tab: return A::Nothing;
    default: break;
    }
    // Keys that type nothing and are not listed above, such as Left with Ctrl, leave the list as
    // it is.
    if (!key.character) return A::Nothing;
    // Only '!' (33) through 'z' (122) are typed into the word. A space, a control code, '{' to '~'
    // and 127 close the list.
    return (*key.character >= 33 && *key.character <= 122) ? A::TypeChar : A::Cancel;
}

namespace {

struct NamedKey {
    std::string_view name;
    std::uint8_t key;
    std::optional<char32_t> character;
};

// The character is what each key types without Ctrl; arrows and paging keys type none.
constexpr std::array<NamedKey, 13> kNamedKeys{{
    {"Enter", vk::Return, U'\r'}, {"Escape", vk::Escape, U'\x1B'}, {"Space", vk::Space, U' '},
    {"Tab", vk::Tab, U'\t'},      {"Backspace", vk::Back, U'\b'},  {"Up", vk::Up, std::nullopt},
    {"Down", vk::Down, std::nullopt}, {"Left", vk::Left, std::nullopt}, {"Right", vk::Right, std::nullopt},
    {"Home", vk::Home, std::nullopt}, {"End", vk::End, std::nullopt}, {"PageUp", vk::Prior, std::nullopt},
    {"PageDown", vk::Next, std::nullopt},
}};

// The virtual key of a printable character on a US keyboard layout; the list looks only at the
// character, so keys other than letters, digits and space need no exact code.
std::uint8_t keyOfCharacter(char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(vk::KeyA + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(vk::KeyA + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(vk::Key0 + (c - '0'));
    return 0xBA; // one of the punctuation keys
}

} // namespace

std::optional<CompletionKey> completionKeyNamed(std::string_view name)
{
    TShortCut modifiers = scNone;
    // Prefixes are stripped in any order until none is left. A prefix is kept when nothing would
    // follow it, so "Shift++" is Shift with '+', and "Ctrl+" alone names no key.
    for (bool more = true; more && name.size() > 1;) {
        more = false;
        for (const auto &[prefix, bit] : {std::pair<std::string_view, TShortCut>{"Ctrl+", scCtrl}, {"Shift+", scShift}, {"Alt+", scAlt}}) {
            if (name.starts_with(prefix) && name.size() > prefix.size()) {
                modifiers |= bit;
                name.remove_prefix(prefix.size());
                more = true;
            }
        }
    }
    const bool ctrl = (modifiers & scCtrl) != 0;
    for (const NamedKey &named : kNamedKeys) {
        if (name != named.name) continue;
        std::optional<char32_t> character = named.character;
        // With Ctrl, Backspace types 127, Enter and Escape keep their characters, and the other
        // named keys type nothing.
        if (ctrl && named.key == vk::Back) character = U'\x7F';
        else if (ctrl && named.key != vk::Return && named.key != vk::Escape) character.reset();
        return CompletionKey{shortcut(named.key, modifiers), character};
    }
    // What is left must be a single byte above 32. Space, for example, is only matched by its name
    // above.
    if (name.size() != 1 || static_cast<unsigned char>(name[0]) <= 32) return std::nullopt;
    const char c = name[0];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Ctrl with a letter types its control code: 'a' (0x61) and 'A' (0x41) both give 1. Ctrl with
    // any other character types nothing.
    if (ctrl) return CompletionKey{shortcut(keyOfCharacter(c), modifiers), letter ? std::optional<char32_t>((c & 0x1F)) : std::nullopt};
    // The byte is widened unsigned, so 'x' gives 120 and bytes above 127 stay positive.
    return CompletionKey{shortcut(keyOfCharacter(c), modifiers), static_cast<unsigned char>(c)};
}

} // namespace qm
