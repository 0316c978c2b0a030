#pragma once

#include "ServerFixture.h"

#include "payroll/SampleRunWorkplace.h"
#include "support/Zezectl.h"

#include <QTemporaryDir>
#include <memory>

// A program folder made by `zezectl init --server` on this test's database (with the sample
// workplace when asked), and one PC's connection to it.
class ServerProgramTest : public ServerTest {
protected:
    QTemporaryDir dir;
    std::unique_ptr<SampleRunWorkplace> pc;

    QString program() const { return dir.path() + QStringLiteral("/w"); }

    // The test's SetUp: the server's, then the program folder. False when the test is skipped
    // or failed there (already said).
    bool setUpProgram(bool withSample)
    {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return false;
        makeProgram(withSample);
        return !HasFatalFailure();
    }

private:
    void makeProgram(bool withSample)
    {
        QStringList args{QStringLiteral("init"), program()};
        if (withSample)
            args << QStringLiteral("--sample");
        args << QStringLiteral("--server") << connInfo();
        const CtlRun init = runZezectl(args);
        ASSERT_EQ(init.code, 0) << (init.out + init.err).toStdString();
        pc = std::make_unique<SampleRunWorkplace>(program());
    }

protected:
    void TearDown() override
    {
        pc.reset();  // its connection holds the database the fixture drops
        ServerTest::TearDown();
    }
};
