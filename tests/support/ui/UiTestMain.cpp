#include "ui/GuardedApplication.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

class FailingPrompter : public Prompter {
public:
    void inform(QWidget *, const QString &text) override
    {
        ADD_FAILURE() << messageText(text).toStdString();
    }
    bool ask(QWidget *, const QString &, const QString &text, bool) override
    {
        ADD_FAILURE() << messageText(text).toStdString();
        return false;
    }
};

}  // namespace

// Window tests never need a display: they draw offscreen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows run under the program's own guard; an exception it catches in a test that
    // did not expect one fails that test with the message the operator would have read.
    GuardedApplication app(argc, argv);
    FailingPrompter failing;
    app.setPrompter(&failing);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    TestEngine::dropMadeDatabases();
    return result;
}
