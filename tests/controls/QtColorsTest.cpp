// Colour mapping: plain colours as they stand, system colours through the palette, clNone as no colour.
#include "ControlsTestSupport.h"
#include "controls/QtColors.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(QtColorsTest, PlainColourKeepsItsChannels)
{
    EXPECT_EQ(toQColor(0x00112233u), QColor(0x33, 0x22, 0x11));
    EXPECT_EQ(toQColor(0x00EFEBE9u), QColor(0xE9, 0xEB, 0xEF));
    EXPECT_EQ(ColorToRGB(0x00112233u), 0x00112233u);
    EXPECT_EQ(fromQColor(QColor(0x33, 0x22, 0x11)), 0x00112233u);
}

TEST(QtColorsTest, SystemColoursFollowTheApplicationPalette)
{
    EXPECT_EQ(toQColor(clBtnFace), test::kButtonFace);
    EXPECT_EQ(ColorToRGB(clBtnFace), rgb(212, 208, 200));
    EXPECT_EQ(toQColor(clBtnShadow), test::kButtonShadow);
    EXPECT_EQ(toQColor(clBtnHighlight), test::kButtonHighlight);
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(toQColor(clWindow), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(toQColor(clWindowText), palette.color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(toQColor(clHighlight), palette.color(QPalette::Active, QPalette::Highlight));
}

TEST(QtColorsTest, UnknownSystemColourIsBlackAndNoneIsNoColour)
{
    EXPECT_EQ(toQColor(kSystemColorBase + 25), QColor(Qt::black));
    EXPECT_EQ(toQColor(kSystemColorBase + 200), QColor(Qt::black));
    EXPECT_FALSE(toQColor(clNone).isValid());
    EXPECT_EQ(ColorToRGB(clNone), clNone);
}

} // namespace
} // namespace qm
