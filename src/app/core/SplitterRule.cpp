// The splitter's size limit and its snap-shut rule.
#include "SplitterRule.h"

#include <algorithm>

namespace qm {

int splitterMaxSize(int paneExtent, int fillExtent, int minSize)
{
    return paneExtent + fillExtent - minSize;
}

int splitPaneSize(int requested, int maxSize, int minSize)
{
    const int size = std::min(requested, maxSize);
    return size < minSize ? 0 : size;
}

} // namespace qm
