// Tab places, the hit areas between separators and the caption's vertical centring.
#include "controls/PanelBarLayout.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(LayOutTabsTest, EachTextStartsNineColumnsAfterThePreviousWidth)
{
    // Text starts at 4, and each tab ends at its start plus width plus 4, where its separator
    // stands: 4 + 30 + 4 = 38. The next text starts 9 columns after the previous text's end: 4 +
    // 30 + 9 = 43 and 43 + 40 + 9 = 92.
    EXPECT_EQ(LayOutTabs({30, 40, 20}), (std::vector<TTabPlace>{{4, 38}, {43, 87}, {92, 116}}));
    EXPECT_TRUE(LayOutTabs({}).empty());
}

struct HitCase {
    int x;
    int tab;
};

// Lets gtest print a failing case as a column and a tab rather than as raw bytes.
void PrintTo(const HitCase &c, std::ostream *out) { *out << "column " << c.x << " -> tab " << c.tab; }

class TabAtTest : public ::testing::TestWithParam<HitCase> {};

// Captions 30, 40 and 20 wide: separators at 38 and 87, the last caption ends at 116.
TEST_P(TabAtTest, SeparatorColumnBelongsToTheCaptionOnItsLeft)
{
    // Column 0 and anything left of it miss. Columns 1..38 hit tab 0, 39..87 hit tab 1, 88..116
    // hit tab 2, and columns past 116 miss.
    EXPECT_EQ(TabAt(LayOutTabs({30, 40, 20}), GetParam().x), GetParam().tab);
}

INSTANTIATE_TEST_SUITE_P(Columns, TabAtTest,
                         ::testing::Values(HitCase{-3, -1}, HitCase{0, -1}, HitCase{1, 0}, HitCase{38, 0},
                                           HitCase{39, 1}, HitCase{87, 1}, HitCase{88, 2}, HitCase{116, 2},
                                           HitCase{117, -1}, HitCase{1000, -1}));

TEST(TabAtTest, NoCaptionsNoHit) { EXPECT_EQ(TabAt({}, 5), -1); }

TEST(CaptionTopTest, CentresOnRowTenWithHalvesToEven)
{
    // Top is (20 - height) / 2 with halves going to the even neighbour: 13 gives 3.5, so 4; 11
    // gives 4.5, so 4; 15 gives 2.5, so 2; 23 gives -1.5, so -2. A height of 0 puts the top at row
    // 10.
    const std::vector<std::pair<int, int>> heightToTop{{12, 4}, {13, 4}, {11, 4}, {14, 3}, {15, 2},
                                                       {17, 2}, {20, 0}, {21, 0}, {23, -2}, {0, 10}};
    for (auto [height, top] : heightToTop) EXPECT_EQ(CaptionTop(height), top) << "height " << height;
}

} // namespace
} // namespace qm
