#include "ServerProgramTest.h"

#include "dailywork/DailyWageRun.h"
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

// A workplace on the test server with one daily worker whose 2026-11 has been paid once, and
// one PC's connection to it. The attendance has changed since, so a rerun would rewrite the wages.
class DailyWageLockTest : public ServerProgramTest {
protected:
    QStringList paid;

    void SetUp() override
    {
        if (!setUpProgram(false))
            return;
        pc->exec(QStringLiteral("update JikJong set PayType = '06' where JikNo = '02'"));
        pc->exec(QStringLiteral("insert into SaWon (EmpNo, EmpName, JikNo, DeptNo, PosiNo, InDate, "
                                "OutDate, Gibon) values ('0001', '가일용', '02', '', '', "
                                "'2010-01-01', '    -  -  ', 100000)"));
        pc->exec(QStringLiteral("insert into GunTae2 (EmpNo, EmpName, PayMonth, MonthEnd, p1) "
                                "values ('0001', '', ?, 30, 1)"),
                 {kMonth});
        const DailyRunResult first = run(*pc);
        ASSERT_TRUE(first.done) << first.message.toStdString();
        paid = wages();
        ASSERT_EQ(paid, QStringList{"0001|1|100000"});
        pc->exec(QStringLiteral("update GunTae2 set p2 = 1"));
    }

    static DailyRunResult run(SampleRunWorkplace &w)
    {
        PeriodSettings calendarMonth;
        calendarMonth.Line1Month = calendarMonth.Line2Month = 1;
        return runDailyWages(*w.dm, kMonth, calendarMonth, std::nullopt);
    }

    QStringList wages() const
    {
        QStringList out;
        QSqlQuery q(pc->dm->ZezeConn());
        q.prepare(QStringLiteral("select EmpNo, DayNum, N from Payil where PayMonth = ? order by EmpNo"));
        q.addBindValue(kMonth);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        while (q.next())
            out << q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString();
        return out;
    }
};

// A run that starts while another PC closes its month waits for the closing, then reads the
// closed months again and refuses: the month keeps the wages it was closed with.
TEST_F(DailyWageLockTest, ARunWaitsForAClosingOfItsMonthAndThenRefusesIt)
{
    std::promise<void> holding;
    std::thread closing = otherPcHolding(program(), holding, [](SampleRunWorkplace &o) {
        lockAllMonths(*o.dm);
        o.dm->qryExec(QStringLiteral("insert into PayMonthil (rMonth) values (?)"), {kMonth});
    });
    holding.get_future().wait();
    const DailyRunResult r = run(*pc);
    closing.join();
    EXPECT_FALSE(r.done);
    EXPECT_TRUE(r.message.startsWith(kMonth + QStringLiteral("은 완결처리된 달이므로")))
        << r.message.toStdString();
    EXPECT_EQ(wages(), paid);
    EXPECT_FALSE(pc->dm->inTransaction());
}

// While a run holds its month, another PC's closing of it and its run of the same month are told
// the data is in use and change nothing; once the run is over the month can be closed.
TEST_F(DailyWageLockTest, AnotherPcIsToldBusyWhileARunHoldsItsMonth)
{
    SampleRunWorkplace other(program());
    other.dm->qryExec(QStringLiteral("set lock_timeout = '500ms'"));
    const QString busy = dbFailureCause(DbFailure::InUse);
    {
        TransactionGuard tx(*pc->dm);
        lockMonth(*pc->dm, kMonth);

        const QString closingTold = rewriteClosedMonths(*other.dm, {kMonth}, kDailyClosing);
        EXPECT_TRUE(closingTold.startsWith(kClosingFailed)) << closingTold.toStdString();
        EXPECT_TRUE(closingTold.endsWith(busy)) << closingTold.toStdString();
        const DailyRunResult runTold = run(other);
        EXPECT_FALSE(runTold.done);
        EXPECT_TRUE(runTold.message.startsWith(kDailyRunFailed)) << runTold.message.toStdString();
        EXPECT_TRUE(runTold.message.endsWith(busy)) << runTold.message.toStdString();
        EXPECT_FALSE(other.dm->inTransaction());
    }
    EXPECT_TRUE(closedMonths(*pc->dm, kDailyClosing).isEmpty());
    EXPECT_EQ(wages(), paid);

    EXPECT_EQ(rewriteClosedMonths(*other.dm, {kMonth}, kDailyClosing), QString());
    EXPECT_FALSE(run(*pc).done);
    EXPECT_EQ(wages(), paid);
}

}  // namespace
