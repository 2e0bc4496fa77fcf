// Tab expansion and the byte/display column mapping used to paint and hit-test lines.
#include "editor/model/TabExpansion.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TabExpansion, ExpandsEachTabToTheNextStop)
{
    std::string out = "stale";
    expandTabs("a\tb", out);
    EXPECT_EQ(out, "a       b");
    expandTabs("\t\tx", out);
    EXPECT_EQ(out, std::string(16, ' ') + "x");
    expandTabs("12345678\tz", out);
    EXPECT_EQ(out, "12345678        z");
    expandTabs("no tabs", out);
    EXPECT_EQ(out, "no tabs");
}

struct ColumnCase {
    const char *line;
    int byteColumn;
    int displayColumn;
};

class ColumnMapping : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnMapping, RoundTripsAtCharacterBoundaries)
{
    const ColumnCase c = GetParam();
    EXPECT_EQ(displayColumnOf(c.line, c.byteColumn), c.displayColumn);
    EXPECT_EQ(byteColumnOf(c.line, c.displayColumn), c.byteColumn);
}

INSTANTIATE_TEST_SUITE_P(Lines, ColumnMapping,
                         ::testing::Values(ColumnCase{"abc", 1, 1}, ColumnCase{"abc", 3, 3}, ColumnCase{"abc", 4, 4},
                                           ColumnCase{"abc", 10, 10},   // beyond the end keeps its distance
                                           ColumnCase{"\tx", 2, 9},     // after the tab
                                           ColumnCase{"\tx", 3, 10},
                                           ColumnCase{"ab\tc", 3, 3},   // before the tab
                                           ColumnCase{"ab\tc", 4, 9},
                                           ColumnCase{"a\t", 5, 11}));  // beyond a line that ends in a tab

TEST(ColumnMapping, AColumnInsideATabGoesToTheNearerEdge)
{
    EXPECT_EQ(byteColumnOf("\tx", 2), 1);
    EXPECT_EQ(byteColumnOf("\tx", 4), 1);
    EXPECT_EQ(byteColumnOf("\tx", 5), 2);
    EXPECT_EQ(byteColumnOf("\tx", 8), 2);
}

} // namespace
} // namespace qm
