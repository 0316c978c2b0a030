/*
 * Checks which workers count as daily workers of a month, and how their attendance is made, saved
 * and loaded. dailyWorkers picks the workers, missingRows gives a row to those who have none yet,
 * saveDailyAttendance stores the month's rows as a whole, and loadDailyAttendance reads them back.
 * The tests use a real table, so that rounding or a half-written month would show.
 */
#include "dailywork/DailyAttendanceStore.h"

#include "DailyWorkplace.h"

namespace {

const QString kMonth = QStringLiteral("2026-11");

// Keeps the order of the result, so comparing the lists checks the sorting as well as the choice.
QStringList numbers(const QList<DailyWorker> &workers)
{
    QStringList out;
    for (const DailyWorker &w : workers)
        out << w.EmpNo;
    return out;
}

}  // namespace

TEST(DailyAttendanceStore, WorkersInServiceOnAnyDayOfTheMonthOfEveryDailyJobType)
{
    DailyWorkplace w;
    // A second job type of pay form "06": its workers count as well.
    w.exec("update JikJong set JikName = '용역', PayType = '06' where JikNo = '01'");
    w.worker("0001", "입사중순", 100'000, "2026-11-20");
    w.worker("0002", "퇴사초순", 100'000, "2020-01-01", "2026-11-05");
    w.worker("0003", "재직", 100'000, "2020-01-01");                    // masked blank
    // An empty leaving date and the masked blank both mean that the worker has not left.
    w.worker("0004", "빈퇴사일", 100'000, "2020-01-01", "");
    w.worker("0005", "월후퇴사", 100'000, "2020-01-01", "2027-03-31");  // over the whole month
    // Both ends of the month count: leaving on the 1st or joining on the 30th is one day in
    // service. The two workers after those miss the month by one day.
    w.worker("0006", "첫날퇴사", 100'000, "2020-01-01", "2026-11-01");
    w.worker("0007", "말일입사", 100'000, "2026-11-30");
    w.worker("0008", "이전퇴사", 100'000, "2020-01-01", "2026-10-31");
    w.worker("0009", "다음달입사", 100'000, "2026-12-01");
    w.worker("0010", "다른직종1", 100'000, "2020-01-01", "    -  -  ", "01");
    // The last worker is in service but has a job type of another pay form, and is left out for
    // that alone.
    w.exec("update JikJong set PayType = '01' where JikNo = '03'");
    w.worker("0011", "월급직", 100'000, "2020-01-01", "    -  -  ", "03");

    const DailyWorkersResult r = dailyWorkers(*w.dm, kMonth);
    EXPECT_EQ(r.message, QString());
    EXPECT_EQ(numbers(r.workers),
              QStringList({"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0010"}));

    // An impossible date is refused with its row, not read as "in service".
    w.exec("update SaWon set InDate = '2026-02-30' where EmpNo = '0003'");
    EXPECT_THROW(dailyWorkers(*w.dm, kMonth), DataValueError);

    // No job type of the wanted pay form is left. The impossible date is still stored, yet a
    // message comes back and nothing is thrown, so the job types are checked before the workers'
    // dates.
    w.exec("update JikJong set PayType = '01'");
    EXPECT_EQ(dailyWorkers(*w.dm, kMonth).message,
              QStringLiteral("급여지급형태가 \"일당제(노무비만)\"에 해당하는 직종이 없습니다."));
}

TEST(DailyAttendanceStore, SavesTheMonthExactlyInOneTransaction)
{
    DailyWorkplace w;
    w.worker("0001", "가일용", 100'000);
    w.worker("0002", "나일용", 100'000);
    const DailyWorkersResult workers = dailyWorkers(*w.dm, QStringLiteral("2028-02"));
    // With no rows given as present, each worker gets a new one.
    QList<DailyAttendanceRow> rows = missingRows(QStringLiteral("2028-02"), workers.workers, {});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].MonthEnd, 29);  // a leap February
    // Three half days and ten full days.
    for (int d = 0; d < 3; ++d)
        rows[0].p[d] = *DayUnits::parse(QStringLiteral("0.5"));
    // p counts from 0, so p[3] to p[12] are the days 4 to 13.
    for (int d = 3; d < 13; ++d)
        rows[0].p[d] = DayUnits::whole(1);
    ASSERT_EQ(saveDailyAttendance(*w.dm, QStringLiteral("2028-02"), rows), QString());
    QList<DailyAttendanceRow> back = loadDailyAttendance(*w.dm, QStringLiteral("2028-02"));
    ASSERT_EQ(back.size(), 2);
    // DayNum is not set by this test. It has to come from the days: 3 × 0.5 + 10 × 1 = 11.5.
    EXPECT_EQ(back[0].DayNum.toDisplay(), QStringLiteral("11.5"));
    EXPECT_EQ(w.value("select DayNum from GunTae2 where EmpNo = '0001'").toString(), "11.5");
    EXPECT_EQ(back[0].p, rows[0].p);
    // Making missing rows again adds nobody.
    EXPECT_TRUE(missingRows(QStringLiteral("2028-02"), workers.workers, back).isEmpty());

    // A row taken out goes; a failure keeps what was saved before and says why.
    const QStringList before = w.table("GunTae2", "PayMonth, EmpNo");
    // Only the second worker's insert fails. That worker is already stored, so saving a month
    // inserts its rows anew.
    w.failWhen("refuse", "insert", "GunTae2", "refused", "new.EmpNo = '0002'");
    // Changes the first worker as well, so that a half-saved month would differ from the copy
    // taken before.
    back[0].p[20] = DayUnits::whole(1);
    const QString failed = saveDailyAttendance(*w.dm, QStringLiteral("2028-02"), back);
    EXPECT_TRUE(failed.startsWith(kDailyAttendanceSaveFailed + QLatin1Char('\r'))) << failed.toStdString();
    EXPECT_EQ(w.table("GunTae2", "PayMonth, EmpNo"), before);
    EXPECT_FALSE(w.dm->inTransaction());
    // Without the second worker the refused insert no longer happens, and the row stored earlier
    // has to disappear.
    back.removeLast();
    ASSERT_EQ(saveDailyAttendance(*w.dm, QStringLiteral("2028-02"), back), QString());
    EXPECT_EQ(w.count("select count(*) from GunTae2"), 1);
}
