#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

// Qt's SQL drivers are plugins and want an application object to find them.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    TestEngine::dropMadeDatabases();
    return result;
}
