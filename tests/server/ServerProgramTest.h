#pragma once

#include "ServerFixture.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "payroll/SampleRunWorkplace.h"
#include "support/Zezectl.h"

#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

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

// The other PC's work in progress, on a thread of its own (a connection belongs to the thread
// that made it): it begins, takes its locks, does its work, signals and commits a moment later.
template <typename Work>
std::thread otherPcHolding(const QString &program, std::promise<void> &holding, Work work)
{
    return std::thread([program, &holding, work] {
        try {
            SampleRunWorkplace other(program);
            TransactionGuard tx(*other.dm);
            work(other);
            holding.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            tx.commit();
        } catch (const DbError &e) {
            ADD_FAILURE() << e.driverText().toStdString();
            holding.set_value();
        }
    });
}
