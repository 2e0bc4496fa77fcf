// Runs the main window's widget tests inside the program's own application object, on the offscreen platform.
#include "app/QuillmereApplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs the program outside ctest's environment, so pick the display-free platform here too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qm::QuillmereApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
