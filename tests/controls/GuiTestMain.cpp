// Runs the widget tests inside a QApplication whose button face is (212, 208, 200), on the offscreen platform.
#include "ControlsTestSupport.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs the program outside ctest's environment, so pick the display-free platform here too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, qm::test::kButtonFace);
    palette.setColor(QPalette::Dark, qm::test::kButtonShadow);
    palette.setColor(QPalette::Light, qm::test::kButtonHighlight);
    QApplication::setPalette(palette);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
