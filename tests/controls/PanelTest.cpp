// The bevelled panel: lowered and raised bevels round a button-face interior.
#include "ControlsTestSupport.h"
#include "controls/Panel.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::kButtonFace;
using test::kButtonHighlight;
using test::kButtonShadow;

TEST(PanelTest, LoweredOuterAndRaisedInnerBevel)
{
    TPanel panel;
    panel.resize(68, 68);
    panel.SetBevelOuter(TBevelCut::bvLowered);
    panel.SetBevelInner(TBevelCut::bvRaised);
    const QImage image = test::grabImage(panel);
    EXPECT_EQ(image.pixelColor(10, 0), kButtonShadow);     // outer top
    EXPECT_EQ(image.pixelColor(0, 10), kButtonShadow);     // outer left
    EXPECT_EQ(image.pixelColor(67, 10), kButtonHighlight); // outer right
    EXPECT_EQ(image.pixelColor(10, 67), kButtonHighlight); // outer bottom
    EXPECT_EQ(image.pixelColor(10, 1), kButtonHighlight);  // inner top
    EXPECT_EQ(image.pixelColor(1, 10), kButtonHighlight);  // inner left
    EXPECT_EQ(image.pixelColor(66, 10), kButtonShadow);    // inner right
    EXPECT_EQ(image.pixelColor(10, 66), kButtonShadow);    // inner bottom
    EXPECT_EQ(image.pixelColor(2, 2), kButtonFace);
    EXPECT_EQ(image.pixelColor(65, 65), kButtonFace);
}

TEST(PanelTest, NoBevelIsAllButtonFace)
{
    TPanel panel;
    panel.resize(10, 10);
    panel.SetBevelOuter(TBevelCut::bvNone);
    const QImage image = test::grabImage(panel);
    for (QPoint p : {QPoint(0, 0), QPoint(9, 9), QPoint(5, 0), QPoint(0, 5)}) EXPECT_EQ(image.pixelColor(p), kButtonFace);
}

} // namespace
} // namespace qm
