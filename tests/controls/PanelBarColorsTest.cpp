// Darken and Gradient: the worked example of the bar's gradient, wrap-around, rounding and the range error.
#include "controls/PanelBarColors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm {
namespace {

// A desktop whose button face is (212, 208, 200).
TColor fakeDesktop(TColor color) { return color == clBtnFace ? rgb(212, 208, 200) : color; }

// One colour and what Darken should give for it when button face is (212, 208, 200).
struct DarkenCase {
    TColor color;
    TColor darkened;
};

class DarkenTest : public ::testing::TestWithParam<DarkenCase> {};

TEST_P(DarkenTest, SubtractsFortySevenPerChannelWrappingRound)
{
    // Each channel drops by 47 and wraps into 0..255: red 212 gives 165, green 30 gives 30 - 47 +
    // 256 = 239, black's 0 gives 209 and white's 255 gives 208.
    EXPECT_EQ(Darken(GetParam().color, fakeDesktop), GetParam().darkened);
}

INSTANTIATE_TEST_SUITE_P(Colors, DarkenTest,
                         ::testing::Values(DarkenCase{clBtnFace, rgb(165, 161, 153)},    // system colour resolved first
                                           DarkenCase{rgb(212, 30, 200), rgb(165, 239, 153)}, // 30 - 47 + 256
                                           DarkenCase{rgb(47, 47, 47), rgb(0, 0, 0)},
                                           DarkenCase{clBlack, rgb(209, 209, 209)},
                                           DarkenCase{clWhite, rgb(208, 208, 208)}));

// Step `index` of a gradient from `start` to `end` in `count` steps, where step 1 is `start` and
// step `count` is `end`.
struct GradientCase {
    TColor start;
    TColor end;
    int count;
    int index;
    TColor expected;
};

class GradientTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, GivesTheColourAtTheStep)
{
    const GradientCase &c = GetParam();
    // The expected values fit start + round((end - start) * (index - 1) / (count - 1)) per
    // channel, with the start colour resolved first.
    EXPECT_EQ(Gradient(c.start, c.end, c.count, c.index, fakeDesktop), c.expected);
}

// The bar's own gradient (grey to the darkened button face in 21 steps), then rounding in both directions.
INSTANTIATE_TEST_SUITE_P(
    BarRows, GradientTest,
    ::testing::Values(GradientCase{clGray, rgb(165, 161, 153), 21, 1, rgb(128, 128, 128)},
                      GradientCase{clGray, rgb(165, 161, 153), 21, 2, rgb(130, 130, 129)},
                      GradientCase{clGray, rgb(165, 161, 153), 21, 10, rgb(145, 143, 139)},
                      GradientCase{clGray, rgb(165, 161, 153), 21, 11, rgb(147, 145, 141)}, // 18.5 rounds to 19
                      GradientCase{clGray, rgb(165, 161, 153), 21, 20, rgb(163, 159, 152)},
                      GradientCase{clGray, rgb(165, 161, 153), 21, 21, rgb(165, 161, 153)},
                      GradientCase{clBtnFace, clBlack, 2, 1, rgb(212, 208, 200)}));

// Step 11 of 21: red 128 + 37 * 10 / 20 = 146.5 and green 128 + 33 * 10 / 20 = 144.5. Halves in
// the change itself round away from zero, so 2.5 adds 3 and -2.5 takes 3 from 10, leaving 7. With
// one step the start colour comes back and nothing is divided.
INSTANTIATE_TEST_SUITE_P(HalvesAwayFromZero, GradientTest,
                         ::testing::Values(GradientCase{rgb(0, 0, 0), rgb(10, 10, 10), 5, 2, rgb(3, 3, 3)},    // +2.5
                                           GradientCase{rgb(10, 10, 10), rgb(0, 0, 0), 5, 2, rgb(7, 7, 7)},    // -2.5
                                           GradientCase{rgb(0, 0, 0), rgb(10, 10, 10), 4, 2, rgb(3, 3, 3)},    // 3.33
                                           GradientCase{rgb(10, 0, 0), rgb(0, 10, 0), 4, 3, rgb(3, 7, 0)},     // 6.67
                                           GradientCase{rgb(5, 5, 5), rgb(200, 0, 0), 1, 1, rgb(5, 5, 5)})); // one step

TEST(GradientRangeTest, IndexOutsideTheStepsRaisesTheRangeError)
{
    for (int index : {0, 22, -1}) {
        try {
            // Steps run from 1 to 21 here, so 0, 22 and -1 are all out of range, and the message
            // names the step count.
            Gradient(clGray, clWhite, 21, index, fakeDesktop);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const std::out_of_range &error) {
            EXPECT_STREQ(error.what(), "ColorIndex can't be less than 1 or greater than 21");
        }
    }
}

} // namespace
} // namespace qm
