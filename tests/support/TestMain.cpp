#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

// Qt's SQL drivers are plugins and want an application object to find them; reports are laid
// out with the system's fonts, which wants a Gui application, as in zezectl, without a display.
int main(int argc, char **argv)
{
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    QList<char *> qtArgs{argv[0], platformOption, platform};
    int qtArgc = qtArgs.size();
    QGuiApplication app(qtArgc, qtArgs.data());
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    TestEngine::dropMadeDatabases();
    return result;
}
