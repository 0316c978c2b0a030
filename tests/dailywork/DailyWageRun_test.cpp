/*
 * Runs the monthly wage calculation for daily workers against a test database and compares the
 * stored rows. runDailyWages takes workers, attendance and advances, writes one row per paid
 * worker to Payil and a header for the month to Payilm, and reports success or a message. A
 * refused or failed run must leave both tables as they were, so the tests compare a copy taken
 * before with one taken after. The last test covers the lists of open and closed months, which
 * decide whether a month may be calculated again.
 */
#include "dailywork/DailyWageRun.h"

#include "DailyWorkplace.h"
#include "payroll/PayMonthClosing.h"

namespace {

const QString kMonth = QStringLiteral("2026-11");

// Equal month settings keep the period within the pay month, and end day 0 stands for its last
// day: November 1 to 30 for kMonth.
PeriodSettings calendarMonth()
{
    PeriodSettings s;
    s.Line1Month = s.Line2Month = 1;
    s.Line1Day = 1;
    s.Line2Day = 0;
    return s;
}

// Makes the units for a run of days. Lists are joined to fill a month: twenty of "1" and two of
// "0.5" cover the days 1 to 22.
QStringList repeat(const QString &units, int days)
{
    QStringList out;
    for (int i = 0; i < days; ++i)
        out << units;
    return out;
}

class DailyWageRunTest : public ::testing::Test {
protected:
    DailyWorkplace w;

    // Without names the run keeps the site names already stored for the month, which is different
    // from passing empty ones.
    DailyRunResult run(const QString &month = kMonth, const PeriodSettings &s = calendarMonth(),
                       const std::optional<SiteNames> &names = std::nullopt)
    {
        return runDailyWages(*w.dm, month, s, names);
    }
    // Everything the run may write, to see that a refusal wrote nothing.
    QStringList written() const
    {
        return w.table("Payil", "PayMonth, EmpNo") + w.table("Payilm", "PayMonth");
    }
};

}  // namespace

TEST_F(DailyWageRunTest, WagesTaxesAndAdvancesOfTheMonth)
{
    // The worked example: 80,000 a day, twenty full days and two half days, 100,000 advanced
    // inside the period (and 50,000 outside it).
    w.worker("0001", "가일용", 80'000);
    // 20 × 1 + 2 × 0.5 = 21 days, and 21 × 80,000 = 1,680,000. Only the advance of November 12 is
    // taken off, which leaves 1,580,000.
    w.attendance("0001", kMonth, repeat("1", 20) + repeat("0.5", 2), 30);
    w.exec("insert into GaBul (GabulDate, EmpNo, GabulKeum) values ('2026-11-12', '0001', 100000), "
           "('2026-12-01', '0001', 50000)");
    // 200,000 for seven days: 1,350 a day.
    w.worker("0002", "나일용", 200'000);
    // 7 × 1,350 = 9,450. The second deduction is a tenth of that, cut to whole tens: 945 becomes
    // 940. What remains is 1,400,000 - 9,450 - 940 = 1,389,610.
    w.attendance("0002", kMonth, repeat("1", 7), 30);
    // 187,000 for one day is 999 won: not withheld; for two days 1,998 is.
    w.worker("0003", "다일용", 187'000);
    w.attendance("0003", kMonth, {"1"}, 30);
    w.worker("0004", "라일용", 187'000);
    // The blank day counts like "0", so two days are paid. A tenth of 1,998 is 199.8, cut to 190.
    w.attendance("0004", kMonth, {"0", "1", "", "1"}, 30);
    // 0.7 of a day at 150,000 is 105,000 exactly.
    w.worker("0005", "마일용", 150'000);
    w.attendance("0005", kMonth, {"0.7"}, 30);

    const DailyRunResult r = run();
    ASSERT_TRUE(r.done) << r.message.toStdString();
    EXPECT_EQ(r.rows, 5);
    // In order: worker, days, wages, the two deductions, the advance and what is paid out. The
    // last number is the wages less the three before it.
    EXPECT_EQ(w.wages(kMonth), QStringList({
                                   "0001|21|1680000|0|0|100000|1580000",
                                   "0002|7|1400000|9450|940|0|1389610",
                                   "0003|1|187000|0|0|0|187000",
                                   "0004|2|374000|1998|190|0|371812",
                                   "0005|0.7|105000|0|0|0|105000",
                               }));
    // The worker's name, numbers, address and daily wage are stored with the wages. p21 and p22
    // are the two half days, and p23, for which no attendance was given, is 0.
    EXPECT_EQ(w.rows("select EmpName, JuminNo1, JuminNo2, Addr1, Danga, p21, p22, p23 from Payil "
                     "where EmpNo = '0001'"),
              QStringList{"가일용|700101-|1234567|서울 금천구|80000|0.5|0.5|0"});
    // The header: the period and one day number per position, 0 after the period's end.
    EXPECT_EQ(w.rows("select sDate, eDate, p1, p30, p31 from Payilm where PayMonth = ?", {kMonth}),
              QStringList{"2026-11-01|2026-11-30|1|30|0"});
}

TEST_F(DailyWageRunTest, TwoMonthPeriodTakesEachDayFromItsOwnMonth)
{
    // May 21 to June 20: positions 1 to 11 belong to May and 12 to 31 to June.
    PeriodSettings s;
    s.Line1Month = 0;
    s.Line1Day = 21;
    s.Line2Month = 1;
    s.Line2Day = 20;
    w.worker("0001", "가일용", 100'000);
    w.attendance("0001", "2013-05", repeat("1", 31));
    w.attendance("0001", "2013-06", repeat("0.5", 30), 30);
    // Attendance only in June: zeros in May's positions, June's days where everyone has them.
    w.worker("0002", "나일용", 100'000);
    w.attendance("0002", "2013-06", {"1", "1"}, 30);

    const DailyRunResult r = run(QStringLiteral("2013-05"), s);
    ASSERT_TRUE(r.done) << r.message.toStdString();
    QStringList days;
    for (int k = 1; k <= 31; ++k)
        days << QStringLiteral("p%1").arg(k);
    // Joins the 31 columns into one text within the query, so that a single comparison checks the
    // order of the day numbers.
    const QString cols = days.join(QStringLiteral(" || ',' || "));
    EXPECT_EQ(w.rows("select " + cols + " from Payilm where PayMonth = '2013-05'"),
              QStringList{"21,22,23,24,25,26,27,28,29,30,31,1,2,3,4,5,6,7,8,9,10,11,12,13,14,"
                          "15,16,17,18,19,20"});
    // p11 is May 31 and p12 is June 1, the two sides of the month's change. The first worker has
    // 11 × 1 + 20 × 0.5 = 21 days. The second has only June 1 and 2, which must land in p12 and
    // p13 and not in p1 and p2.
    EXPECT_EQ(w.rows("select p1, p11, p12, p31, DayNum from Payil where PayMonth = '2013-05' "
                     "order by EmpNo"),
              QStringList({"1|1|0.5|0.5|21", "0|0|1|0|2"}));
}

TEST_F(DailyWageRunTest, RecalculationRemovesStaleRowsAndKeepsTheSiteNames)
{
    w.worker("0001", "가일용", 100'000);
    w.worker("0002", "나일용", 100'000);
    w.attendance("0001", kMonth, {"1"});
    w.attendance("0002", kMonth, {"1"});
    // The second name is passed with its flag off, and below it is found stored as empty text.
    ASSERT_TRUE(run(kMonth, calendarMonth(), SiteNames{true, "금천 물류센터", false, "박소장"}).done);
    ASSERT_EQ(w.wages(kMonth).size(), 2);

    // 0002's attendance is removed: recalculating must not keep paying the worker.
    w.exec("delete from GunTae2 where EmpNo = '0002'");
    // No names are passed this time, so those in the header have to come from the first run.
    const DailyRunResult r = run();
    ASSERT_TRUE(r.done) << r.message.toStdString();
    EXPECT_EQ(w.wages(kMonth), QStringList{"0001|1|100000|0|0|0|100000"});
    EXPECT_EQ(w.rows("select chkGongSa, GongSa, chkSoJang, SoJang from Payilm"),
              QStringList{"1|금천 물류센터|0|"});
    EXPECT_EQ(storedSiteNames(*w.dm, kMonth)->GongSa, QStringLiteral("금천 물류센터"));
    // A month that was never calculated has no names at all, which is not the same as having empty
    // ones.
    EXPECT_FALSE(storedSiteNames(*w.dm, QStringLiteral("2026-10")));
}

TEST_F(DailyWageRunTest, RefusalsLeaveTheStoredWagesAsTheyWere)
{
    w.worker("0001", "가일용", 100'000);
    w.attendance("0001", kMonth, {"1"});
    ASSERT_TRUE(run().done);
    // The attendance no longer fits the stored wages, so a refused run that wrote anyway would
    // change them.
    w.exec("update GunTae2 set p1 = 2");
    const QStringList before = written();

    PeriodSettings tooLong;
    tooLong.Line1Month = 0;
    tooLong.Line1Day = 20;
    tooLong.Line2Month = 1;
    tooLong.Line2Day = 21;  // 2026-11-20 to 2026-12-21: 32 days
    PeriodSettings backwards = calendarMonth();
    // November 20 to November 10, within the same month.
    backwards.Line1Day = 20;
    backwards.Line2Day = 10;
    EXPECT_EQ(run(kMonth, tooLong).message, kPeriodTooLong);
    EXPECT_EQ(run(kMonth, backwards).message, kPeriodEndsBeforeStart);
    EXPECT_EQ(run(QStringLiteral("2026-13")).message, QStringLiteral("올바른 날짜가 아닙니다."));
    // The period itself is good here, but nobody has attendance in October.
    EXPECT_EQ(run(QStringLiteral("2026-10")).message,
              QStringLiteral("계산할 사원의 근태정보를 먼저 입력해 주세요."));

    // A closed month is refused, and so is every month when the closed list cannot be read.
    ASSERT_EQ(rewriteClosedMonths(*w.dm, {kMonth}, kDailyClosing), QString());
    EXPECT_EQ(run().message, QStringLiteral("2026-11은 완결처리된 달이므로 재계산할 수 없습니다.\r"
                                            "재계산 하기 위해서는 완결처리목록에서 지워주세요."));
    // This is the table of closed months for daily wages. Without it the run cannot tell whether
    // the month is closed, and it has to refuse.
    w.exec("drop table PayMonthil");
    const DailyRunResult unreadable = run();
    EXPECT_FALSE(unreadable.done);
    EXPECT_TRUE(unreadable.message.startsWith(
        QStringLiteral("완결처리된 달의 목록을 읽을 수 없어 계산하지 않습니다.\r")))
        << unreadable.message.toStdString();
    EXPECT_EQ(written(), before);
}

TEST_F(DailyWageRunTest, AFailureMidRunRollsEverythingBack)
{
    w.worker("0001", "가일용", 100'000);
    w.worker("0002", "나일용", 100'000);
    w.attendance("0001", kMonth, {"1"});
    w.attendance("0002", kMonth, {"1"});
    ASSERT_TRUE(run().done);
    // Gives both workers a second day, so that a new row for the first worker alone would show in
    // the comparison.
    w.exec("update GunTae2 set p2 = 1");
    const QStringList before = written();

    // The second worker's row cannot be written.
    w.failWhen("refuse", "insert", "Payil", "refused", "new.EmpNo = '0002'");
    const DailyRunResult failed = run();
    EXPECT_FALSE(failed.done);
    EXPECT_TRUE(failed.message.startsWith(kDailyRunFailed + QLatin1Char('\r')))
        << failed.message.toStdString();
    EXPECT_EQ(written(), before);
    EXPECT_FALSE(w.dm->inTransaction());
    // From here on the inserts work again, so the refusals below can come only from the attendance
    // itself.
    w.stopFailing("refuse", "Payil");

    // Text (which only the file's columns can hold) or a negative number among the day units
    // is refused with its row, nothing written.
    QStringList bads{QStringLiteral("-1")};
    if (!TestEngine::onServer())
        bads.prepend(QStringLiteral("abc"));
    for (const QString &bad : bads) {
        // Each value replaces the one before it, so a run meets one bad value at a time.
        w.exec("update GunTae2 set p3 = ? where EmpNo = '0002'", {bad});
        const DailyRunResult refused = run();
        EXPECT_FALSE(refused.done) << bad.toStdString();
        EXPECT_TRUE(refused.message.contains(QStringLiteral("일용직 근태 자료 (사원번호 0002, "))) << refused.message.toStdString();
        // The message names the day as well as the worker: p3 is reported as day 3, together with
        // the value found there.
        EXPECT_TRUE(refused.message.contains(QStringLiteral("), 3일 칸: '%1'은(는) ").arg(bad)))
            << refused.message.toStdString();
        EXPECT_EQ(written(), before) << bad.toStdString();
    }
}

TEST_F(DailyWageRunTest, ClosingTheMonthsIsOneTransactionRolledBackOnFailure)
{
    w.worker("0001", "가일용", 100'000);
    w.attendance("0001", kMonth, {"1"});
    w.attendance("0001", QStringLiteral("2026-10"), {"1"});
    ASSERT_TRUE(run().done);
    // Calculated after November, yet listed before it: the open months come back in the order of
    // the calendar.
    ASSERT_TRUE(run(QStringLiteral("2026-10")).done);
    ClosingLists lists = loadClosingLists(*w.dm, kDailyClosing);
    EXPECT_EQ(lists.open, QStringList({"2026-10", "2026-11"}));
    // Takes the full list of closed months, not just the ones to add. A month in it moves from the
    // open list to the closed one.
    ASSERT_EQ(rewriteClosedMonths(*w.dm, {"2026-10"}, kDailyClosing), QString());
    lists = loadClosingLists(*w.dm, kDailyClosing);
    EXPECT_EQ(lists.open, QStringList{"2026-11"});
    EXPECT_EQ(lists.closed, QStringList{"2026-10"});

    // Only November's row is refused. October is in the new list too, so it has to be closed still
    // after the rollback, neither lost nor joined by November.
    w.failWhen("refuse", "insert", "PayMonthil", "refused", "new.rMonth = '2026-11'");
    EXPECT_TRUE(rewriteClosedMonths(*w.dm, {"2026-10", "2026-11"}, kDailyClosing)
                    .startsWith(kClosingFailed + QLatin1Char('\r')));
    EXPECT_EQ(closedMonths(*w.dm, kDailyClosing), QStringList{"2026-10"});
    // The payroll's own closed months are another table.
    EXPECT_TRUE(closedMonths(*w.dm, kPayClosing).isEmpty());
}
