// Tab positions, the tab hit test and the caption's vertical place.
#include "PanelBarLayout.h"

namespace qm {

namespace {
constexpr int kFirstTextLeft = 4;
constexpr int kGapBeforeSeparator = 4;
constexpr int kGapAfterSeparator = 5;
} // namespace

std::vector<TTabPlace> LayOutTabs(const std::vector<int> &captionWidths)
{
    std::vector<TTabPlace> tabs;
    tabs.reserve(captionWidths.size());
    int x = kFirstTextLeft;
    for (int width : captionWidths) {
        const int rightEnd = x + width + kGapBeforeSeparator;
        tabs.push_back({x, rightEnd});
        x = rightEnd + kGapAfterSeparator;
    }
    return tabs;
}

int TabAt(const std::vector<TTabPlace> &tabs, int x)
{
    int left = 0;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (left < x && x <= tabs[i].rightEnd) return i;
        left = tabs[i].rightEnd;
    }
    return -1;
}

int CaptionTop(int textHeight)
{
    // 10 - h/2 = (20 - h) / 2; for odd h it lies halfway between two integers, of which the even one wins.
    const int twice = 20 - textHeight;
    if (twice % 2 == 0) return twice / 2;
    const int below = (twice - 1) / 2; // twice is odd, so twice - 1 is even and the division exact
    return below % 2 == 0 ? below : below + 1;
}

} // namespace qm
