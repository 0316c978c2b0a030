#include "ServerProgramTest.h"

#include "data/DbError.h"
#include "data/MonthLock.h"
#include "payroll/PayMonthClosing.h"
#include "payroll/SampleRunWorkplace.h"
#include "support/Zezectl.h"

#include <QTemporaryDir>
#include <future>
#include <thread>

namespace {

const QString kMonth = QStringLiteral("2026-11");
const QString kClosedMonth = QStringLiteral("2026년 11월은 완결처리된 달이므로 재계산할 수 없습니다.");

// The sample workplace on the test server, calculated once, with one PC's connection to it.
class MonthLockTest : public ServerProgramTest {
protected:
    QStringList paid;  // the month as the first run wrote it
    RunTotals firstSums;
    BonusNoticeState notices;

    void SetUp() override
    {
        if (!setUpProgram(true))
            return;
        PayrollRun run(*pc->dm);
        ASSERT_EQ(run.run(pc->entries(), pc->settings(), notices).outcome, RunOutcome::Done);
        paid = pc->payRows();
        firstSums = pc->sums();
        ASSERT_EQ(paid.size(), kSampleMonthEmployees.size());
    }

    // A second PC that gives up on a lock after half a second.
    std::unique_ptr<SampleRunWorkplace> impatientPc()
    {
        auto other = std::make_unique<SampleRunWorkplace>(program());
        other->dm->qryExec(QStringLiteral("set lock_timeout = '500ms'"));
        return other;
    }
};

// While a run holds its month, another PC that closes that month or runs it too is told the
// data is in use and changes nothing; the run goes on and writes its month whole.
TEST_F(MonthLockTest, AnotherPcIsToldBusyWhileARunHoldsItsMonth)
{
    const struct {
        const char *what;
        std::function<QString(SampleRunWorkplace &)> act;  // the message the other PC is shown
    } cases[] = {
        {"closing the month",
         [](SampleRunWorkplace &o) { return rewriteClosedMonths(*o.dm, {kMonth}); }},
        {"running the same month",
         [this](SampleRunWorkplace &o) {
             PayrollRun other(*o.dm);
             return other.run(o.entries(), o.settings(), notices).message;
         }},
    };
    const QString busy = dbFailureCause(DbFailure::InUse);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto other = impatientPc();
        // A change the run picks up, so its rows differ from the first run's.
        pc->exec(QStringLiteral("update SaWon set Gibon = Gibon + 1000"));
        QString told;
        PayrollRun run(*pc->dm);
        PayrollRun::Hooks hooks;
        hooks.progress = [&](int position, int) {
            if (position == 1)
                told = c.act(*other);
        };
        const RunResult r = run.run(pc->entries(), pc->settings(), notices, hooks);
        ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
        EXPECT_TRUE(told.endsWith(busy)) << told.toStdString();
        EXPECT_FALSE(other->dm->inTransaction());
        EXPECT_TRUE(closedMonths(*pc->dm, kPayClosing).isEmpty());
        const QStringList rows = pc->payRows();
        EXPECT_EQ(rows.size(), paid.size());
        EXPECT_NE(rows, paid);
        paid = rows;
    }
    // Once the run is over the month can be closed, and is then not calculated again.
    auto other = impatientPc();
    EXPECT_EQ(rewriteClosedMonths(*other->dm, {kMonth}), QString());
    PayrollRun run(*pc->dm);
    const RunResult r = run.run(pc->entries(), pc->settings(), notices);
    EXPECT_EQ(r.outcome, RunOutcome::Refused);
    EXPECT_TRUE(r.message.startsWith(kClosedMonth)) << r.message.toStdString();
    EXPECT_EQ(pc->payRows(), paid);
}

// A run that starts while another PC closes its month waits for the closing, then reads the
// closed months again and refuses: the month keeps its rows.
TEST_F(MonthLockTest, ARunWaitsForAClosingAndThenRefusesTheClosedMonth)
{
    pc->exec(QStringLiteral("update SaWon set Gibon = Gibon + 1000"));
    std::promise<void> holding;
    std::thread closing = otherPcHolding(program(), holding, [](SampleRunWorkplace &o) {
        lockAllMonths(*o.dm);
        o.dm->qryExec(QStringLiteral("insert into PayMonth (rMonth) values (?)"), {kMonth});
    });
    holding.get_future().wait();
    PayrollRun run(*pc->dm);
    const RunResult r = run.run(pc->entries(), pc->settings(), notices);
    closing.join();
    EXPECT_EQ(r.outcome, RunOutcome::Refused);
    EXPECT_TRUE(r.message.startsWith(kClosedMonth)) << r.message.toStdString();
    EXPECT_EQ(pc->payRows(), paid);
    EXPECT_FALSE(pc->dm->inTransaction());
}

// Two runs of one month: the second waits for the first and then replaces its rows whole,
// never a mixture of the two nor a refusal halfway.
TEST_F(MonthLockTest, ASecondRunOfTheMonthWaitsAndThenReplacesTheFirstWhole)
{
    std::promise<void> holding;
    std::thread first([this, &holding] {
        SampleRunWorkplace other(program());
        BonusNoticeState otherNotices;
        PayrollRun run(*other.dm);
        bool signalled = false;
        PayrollRun::Hooks hooks;
        hooks.progress = [&](int position, int) {
            if (position != 1)
                return;
            holding.set_value();
            signalled = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
        };
        const RunResult r = run.run(other.entries(), other.settings(), otherNotices, hooks);
        EXPECT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
        if (!signalled)  // the main thread waits for the signal either way
            holding.set_value();
    });
    holding.get_future().wait();
    PayrollRun run(*pc->dm);
    const RunResult r = run.run(pc->entries(), pc->settings(), notices);
    first.join();
    ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
    // Each employee once, paid as the first run of this fixture paid him (the row numbers are new).
    EXPECT_EQ(pc->empNos(), kSampleMonthEmployees);
    EXPECT_EQ(pc->sums().RealMoney, firstSums.RealMoney);
    EXPECT_EQ(pc->sums().TaxSo, firstSums.TaxSo);
}

// A closing of months takes all months: it waits for a run of any month, not only its own.
TEST_F(MonthLockTest, AClosingIsToldBusyWhileARunOfAnyMonthIsInProgress)
{
    auto other = impatientPc();
    TransactionGuard tx(*pc->dm);
    lockMonth(*pc->dm, QStringLiteral("2026-10"));
    const QString told = rewriteClosedMonths(*other->dm, {kMonth});
    EXPECT_TRUE(told.startsWith(kClosingFailed)) << told.toStdString();
    EXPECT_TRUE(told.endsWith(dbFailureCause(DbFailure::InUse))) << told.toStdString();
    // A run of another month goes ahead meanwhile.
    TransactionGuard otherTx(*other->dm);
    EXPECT_NO_THROW(lockMonth(*other->dm, QStringLiteral("2026-12")));
}

}  // namespace
