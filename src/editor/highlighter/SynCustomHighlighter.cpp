// The highlighter base: registry, listeners and SkipToLineEnd.
#include "SynCustomHighlighter.h"

#include "platform/StringList.h"

#include <algorithm>

namespace qm {

TSynCustomHighlighter::TSynCustomHighlighter() = default;

TSynCustomHighlighter::~TSynCustomHighlighter()
{
    // A listener may detach itself while being told; work on a copy.
    const auto listeners = listeners_;
    for (auto *listener : listeners) listener->highlighterDestroyed();
}

TSynHighlighterAttributes *TSynCustomHighlighter::RegisteredAttributeAt(int index) const
{
    // An index out of range gives null rather than throwing.
    if (index < 0 || index >= RegisteredAttributeCount()) return nullptr;
    return registry_[static_cast<std::size_t>(index)].get();
}

// Needs a line begun with BeginLine; the end-of-line token is left current.
void TSynCustomHighlighter::SkipToLineEnd()
{
    while (!LineFinished()) AdvanceToken();
}

void TSynCustomHighlighter::NotifyHighlightChanged()
{
    // Copied for the same reason as in the destructor: a listener may add or remove listeners
    // while being told.
    const auto listeners = listeners_;
    for (auto *listener : listeners) listener->highlightChanged();
}

void TSynCustomHighlighter::AddListener(THighlighterListener *listener)
{
    // A listener added twice is held once, so it is told once per change and a single
    // RemoveListener detaches it.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void TSynCustomHighlighter::RemoveListener(THighlighterListener *listener)
{
    // Removing a listener that was never added does nothing.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void TSynCustomHighlighter::RegisterAttribute(std::unique_ptr<TSynHighlighterAttributes> attribute)
{
    // Binary search, ignoring case, for the first name not below the new one; this keeps registry_
    // in the name order that RegisteredAttributeAt exposes.
    auto place = std::lower_bound(registry_.begin(), registry_.end(), attribute->Name(),
                                  [](const auto &a, const std::string &name) { return compareTextNoCase(a->Name(), name) < 0; });
    // Names differing only in case collide. On the throw, the registry is unchanged and the
    // attribute is destroyed with its unique_ptr.
    if (place != registry_.end() && compareTextNoCase((*place)->Name(), attribute->Name()) == 0)
        throw EStringListError("String list does not allow duplicates");
    registry_.insert(place, std::move(attribute));
}

void TSynCustomHighlighter::HookAttributeChanges()
{
    // Only attributes registered so far are hooked, and each assignment replaces any OnChange set
    // before.
    for (auto &attribute : registry_) attribute->OnChange = [this] { NotifyHighlightChanged(); };
}

} // namespace qm
