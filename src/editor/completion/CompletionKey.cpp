// The completion list's key table.
#include "editor/completion/CompletionKey.h"

namespace qm {

CompletionKeyAction completionKeyAction(const CompletionKey &key, bool wordEmpty)
{
    using A = CompletionKeyAction;
    const bool ctrl = (key.shortcut & scCtrl) != 0;
    const bool shiftOrAlt = (key.shortcut & (scShift | scAlt)) != 0;
    switch (keyOf(key.shortcut)) {
    case vk::Return: return A::Accept;
    case vk::Escape:
    case vk::Space: return A::Cancel;
    case vk::Back:
        // Ctrl+Backspace types the character 127, which closes the list like any control character.
        if (ctrl && (key.shortcut & scAlt) == 0) return A::Cancel;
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
    if (!key.character) return A::Nothing;
    return (*key.character >= 33 && *key.character <= 122) ? A::TypeChar : A::Cancel;
}

} // namespace qm
