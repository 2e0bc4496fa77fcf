// The auto-complete command without any window: its key/template list and running it on an editor.
#pragma once

#include "platform/Shortcut.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class EditorModel;

// AutoCompleteList format: a line that does not begin with "=" is a key; the lines after it that
// begin with "=" are its template, one template line each, without the "=". A "|" in a template
// marks where the caret is left.
class AutoCompleteModel {
public:
    std::vector<std::string> AutoCompleteList;
    TShortCut ShortCut = shortcut(vk::Space, scShift);
    std::string EndOfTokenChr = "()[].";

    // The index of the key line for a word: a key spelled exactly like the word if there is one
    // (so "Location" and "location" can lead to different templates), else the first key equal to
    // it without regard to ASCII case.
    std::optional<std::size_t> findKey(std::string_view word) const;
    // The template lines of the key at keyIndex, without their "=".
    std::vector<std::string_view> templateLines(std::size_t keyIndex) const;

    // Replaces the word before the caret with its key's template, as if typed: the word is deleted
    // a character at a time, the template lines are typed with a line break between them, each
    // line after the first starting at the indentation of the word's line (so the template's own
    // indentation stays relative to it), and the caret goes to the last "|", which is removed.
    // One undo step takes it all back. Returns false and changes nothing when the word is no key.
    bool execute(EditorModel &editor) const;
};

} // namespace qm
