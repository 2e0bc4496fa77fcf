// Back and forward through recorded places, shifted by line insertions and deletions.
#include "aids/NavigationHistory.h"

#include <algorithm>

namespace qm {

void NavigationHistory::push(TextPos place)
{
    if (!places_.empty()) {
        places_.resize(current_ + 1); // a new way forward replaces the old one
        if (places_.back() == place)
            return;
    }
    places_.push_back(place);
    if (places_.size() > kMaxPlaces)
        places_.erase(places_.begin());
    current_ = places_.size() - 1;
}

void NavigationHistory::recordJump(TextPos from, TextPos to)
{
    push(from);
    push(to);
}

std::optional<TextPos> NavigationHistory::back(TextPos current)
{
    if (places_.empty())
        return std::nullopt;
    if (places_[current_].line != current.line) {
        // The caret went to another line after the last jump: come back here on Forward. A move
        // within the line (typing at the target, say) still counts as being at the place.
        push(current);
    }
    if (current_ == 0)
        return std::nullopt;
    return places_[--current_];
}

std::optional<TextPos> NavigationHistory::forward(TextPos current)
{
    if (!canGoForward())
        return std::nullopt;
    (void)current;
    return places_[++current_];
}

void NavigationHistory::linesInserted(int at, int count)
{
    for (TextPos &place : places_)
        if (place.line >= at)
            place.line += count;
}

void NavigationHistory::linesDeleted(int at, int count)
{
    // A place on a deleted line goes to the line that takes its place, at its start.
    for (TextPos &place : places_) {
        if (place.line >= at + count) {
            place.line -= count;
        } else if (place.line >= at) {
            place = {at, 1};
        }
    }
}

void NavigationHistory::clear()
{
    places_.clear();
    current_ = 0;
}

} // namespace qm
