// The texts Go to Line accepts and refuses, and where the caret goes.
#include "editor/search/GotoLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace qm {
namespace {

// One text, whether it must be accepted, and the line and column it must give.
struct GotoCase {
    const char *text;
    bool accepted;
    int line;
    int column; // 0: none given
};

class GotoTexts : public ::testing::TestWithParam<GotoCase> {};

TEST_P(GotoTexts, ParseAsExpected)
{
    const GotoCase &c = GetParam();
    // parseGotoText gives no value for a refused text.
    const auto target = parseGotoText(c.text);
    ASSERT_EQ(target.has_value(), c.accepted) << c.text;
    if (!target) return;
    EXPECT_EQ(target->line, c.line);
    EXPECT_EQ(target->column.value_or(0), c.column);
}

// Surrounding spaces are accepted. A "Line N:" prefix, or a message after "120:15:", is accepted.
// A number too large for int becomes INT_MAX, and 0 parses here and is clamped later. A minus
// sign, trailing letters, an empty column, a message without a colon and a lowercase "line" are
// all refused.
INSTANTIATE_TEST_SUITE_P(Table, GotoTexts,
                         ::testing::Values(GotoCase{"120", true, 120, 0}, GotoCase{"  120  ", true, 120, 0},
                                           GotoCase{"120:15", true, 120, 15},
                                           GotoCase{"Line 120:15: Undeclared variable x", true, 120, 15},
                                           GotoCase{"Line 7: Missing endif", true, 7, 0},
                                           GotoCase{"99999999999999", true, INT_MAX, 0}, GotoCase{"0", true, 0, 0},
                                           GotoCase{"", false, 0, 0}, GotoCase{"abc", false, 0, 0},
                                           GotoCase{"-5", false, 0, 0}, GotoCase{"12x", false, 0, 0},
                                           GotoCase{"120:", false, 0, 0}, GotoCase{"120:15: message", true, 120, 15},
                                           GotoCase{"120:15 x", false, 0, 0}, GotoCase{"line 12", false, 0, 0},
                                           GotoCase{"Line x", false, 0, 0}));

TEST(GotoPosition, ClampsToTheDocument)
{
    EXPECT_EQ(gotoPosition({500, std::nullopt}, 120), (TextPos{120, 1}));
    EXPECT_EQ(gotoPosition({0, 0}, 120), (TextPos{1, 1}));
    EXPECT_EQ(gotoPosition({5, 15}, 120), (TextPos{5, 15}));
    EXPECT_EQ(gotoPosition({5, std::nullopt}, 0), (TextPos{1, 1}));
}

} // namespace
} // namespace qm
