#include <QApplication>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

// Window tests never need a display: they draw offscreen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    TestEngine::dropMadeDatabases();
    return result;
}
