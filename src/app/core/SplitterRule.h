// How far a splitter drag may resize the pane it controls, with the snap-shut rule.
#pragma once

namespace qm {

// The smallest size a pane keeps while open; a drag below it shuts the pane.
inline constexpr int kSplitterMinSize = 30;

// The largest size the splitter may give its pane: the pane takes space only from the control that
// fills the rest, which keeps the minimum size itself.
int splitterMaxSize(int paneExtent, int fillExtent, int minSize = kSplitterMinSize);

// The pane's size for a requested one: at most maxSize, and 0 (shut) when below minSize.
int splitPaneSize(int requested, int maxSize, int minSize = kSplitterMinSize);

} // namespace qm
