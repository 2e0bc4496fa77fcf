// The places jumped from and to, for going back and forward like a browser; places follow their text as lines come and go.
#pragma once

#include "editor/model/TextPos.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace qm {

// A jump from one place to another records both: Back returns to where the jump started, Forward
// goes again where it led. A new jump after going back drops the places ahead, as a browser does.
// Repeating the place already current records nothing.
class NavigationHistory {
public:
    static constexpr std::size_t kMaxPlaces = 100;

    // Call before moving the caret for a jump from `from` to `to`.
    void recordJump(TextPos from, TextPos to);

    // Where Back leads from the caret at `current` (none at the start of the history). Going back
    // from another line than the current place's first remembers where the caret is, so Forward
    // returns to it.
    std::optional<TextPos> back(TextPos current);
    std::optional<TextPos> forward(TextPos current);
    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < places_.size(); }

    // The document changed: count lines inserted at line `at`, or deleted from it onward.
    void linesInserted(int at, int count);
    void linesDeleted(int at, int count);
    // A new or opened document: no place means anything any more.
    void clear();

    const std::vector<TextPos> &places() const { return places_; }

private:
    void push(TextPos place);

    std::vector<TextPos> places_;
    std::size_t current_ = 0; // index of the current place while places_ is not empty
};

} // namespace qm
