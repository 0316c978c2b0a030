/*
 * Checks how a payroll month and the period settings turn into a pay date, a work period and a
 * count of working days, and how an employee's joining and leaving dates narrow that count. Tables
 * of cases feed SetPeriodDefaults and CountWorkDays, while countWeekdays is called directly for
 * the Sunday rule the expected counts follow. Settings are read from a telva.ini in a temporary
 * folder, so each of those tests starts without stored values. Bad input is covered too: a bad
 * date comes back as a message with a result, a bad setting as an exception.
 */
#include "payroll/PeriodDefaults.h"

#include "data/DataValueError.h"
#include "data/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PeriodCase {
    const char *name;
    // In these cases Line1Month 0 puts the pay date in the following month and 1 keeps it in the
    // chosen one. The end moves to the following month only with Line1Month 0 and Line2Month 1. A
    // Line2Day or MonDay of 0 means the last day.
    PeriodSettings settings;
    int year, month;
    // Compared as text because a start can be a day that does not exist: Line1Day 31 in April
    // stays 2026-04-31 instead of being moved.
    const char *payDate, *start, *end;
    int workDays;
};

// Settings are Line1Month, Line1Day, Line2Month, Line2Day, MonDay.
const PeriodCase kPeriodCases[] = {
    {"calendar month, pay day the 5th of the next month", {0, 1, 0, 0, 5}, 2026, 11,
     "2026-12-05", "2026-11-01", "2026-11-30", 25},
    {"from the 21st to the 20th of the next month", {0, 21, 1, 20, 5}, 2015, 3,
     "2015-04-05", "2015-03-21", "2015-04-20", 26},
    {"last day of February is the 28th even in a leap year", {1, 1, 1, 0, 0}, 2024, 2,
     "2024-02-28", "2024-02-01", "2024-02-28", 24},
    {"pay day beyond the month's length is its last day", {1, 1, 1, 0, 31}, 2026, 4,
     "2026-04-30", "2026-04-01", "2026-04-30", 26},
    {"December runs into January of the next year", {0, 16, 1, 15, 0}, 2026, 12,
     "2027-01-31", "2026-12-16", "2027-01-15", 27},
    {"both lines in this month keep the end in the month", {1, 1, 1, 20, 10}, 2026, 11,
     "2026-11-10", "2026-11-01", "2026-11-20", 17},
    {"end day beyond the month's length is its last day", {0, 1, 0, 31, 5}, 2026, 6,
     "2026-07-05", "2026-06-01", "2026-06-30", 26},
    {"a first day that does not exist gives no working days", {0, 31, 1, 30, 5}, 2026, 4,
     "2026-05-05", "2026-04-31", "2026-05-30", 0},
    {"an end before the start gives no working days", {0, 25, 0, 10, 5}, 2026, 11,
     "2026-12-05", "2026-11-25", "2026-11-10", 0},
};

TEST(PeriodDefaults, DatesAndWorkingDaysOfAChosenMonth)
{
    for (const PeriodCase &c : kPeriodCases) {
        SCOPED_TRACE(c.name);
        const PeriodDefaults d = SetPeriodDefaults(c.year, c.month, c.settings);
        EXPECT_EQ(d.payDate, c.payDate);
        EXPECT_EQ(d.periodStart, c.start);
        EXPECT_EQ(d.periodEnd, c.end);
        EXPECT_EQ(d.workDays, c.workDays);
    }
}

TEST(PeriodDefaults, MissingSettingsReadThePayrollDefaults)
{
    QTemporaryDir dir;
    IniFile telva(dir.filePath(QStringLiteral("telva.ini")));
    PeriodSettings s = PeriodSettings::read(telva);
    EXPECT_EQ(s.Line1Month, 0);
    EXPECT_EQ(s.Line1Day, 1);
    EXPECT_EQ(s.Line2Month, 0);
    EXPECT_EQ(s.Line2Day, 0);
    EXPECT_EQ(s.MonDay, 5);

    ASSERT_TRUE(telva.writeInt(QStringLiteral("setcompany"), QStringLiteral("Line1Day"), 21));
    // A stored 0 has to stay apart from a missing key, which reads as 5. The section is spelled
    // differently from the write above, yet both values must be read back, so its case does not
    // matter.
    ASSERT_TRUE(telva.writeInt(QStringLiteral("SetCompany"), QStringLiteral("MonDay"), 0));
    s = PeriodSettings::read(telva);
    EXPECT_EQ(s.Line1Day, 21);
    EXPECT_EQ(s.MonDay, 0);
}

TEST(PeriodDefaults, WeekdaysCountBothEndsAndSkipSundays)
{
    const auto d = [](const char *t) { return QDate::fromString(QString::fromLatin1(t), Qt::ISODate); };
    EXPECT_EQ(countWeekdays(d("2026-11-02"), d("2026-11-08")), 6);  // Monday to Sunday
    EXPECT_EQ(countWeekdays(d("2026-11-08"), d("2026-11-08")), 0);  // a Sunday alone
    EXPECT_EQ(countWeekdays(d("2026-11-07"), d("2026-11-07")), 1);  // a Saturday alone
    EXPECT_EQ(countWeekdays(d("2026-11-01"), d("2026-11-30")), 25);
    // 365 days less the 52 Sundays of 2026.
    EXPECT_EQ(countWeekdays(d("2026-01-01"), d("2026-12-31")), 313);
    // A reversed range, like an invalid date, counts 0 and never a negative number.
    EXPECT_EQ(countWeekdays(d("2026-11-30"), d("2026-11-01")), 0);
    EXPECT_EQ(countWeekdays(QDate(), d("2026-11-01")), 0);
}

struct WorkDayCase {
    const char *name;
    // An empty outDate, or one holding just the dashes of an unfilled date, means the employee has
    // not left. The leaving day itself counts: the 1st to the 10th is ten days less two Sundays,
    // 8.
    const char *inDate, *outDate;
    int days;
};

// Period 2026-11-01 (a Sunday) to 2026-11-30: 25 working days.
const WorkDayCase kWorkDayCases[] = {
    {"joined on the period's first day gets the whole period", "2026-11-01", "", 25},
    {"joined before the period", "2020-01-02", "    -  -  ", 25},
    {"joined in the middle", "2026-11-16", "", 13},
    {"joined on the last day", "2026-11-30", "", 1},
    {"left in the middle", "2020-01-02", "2026-11-10", 8},
    {"joined and left within the period", "2026-11-09", "2026-11-14", 6},
    {"left on the period's last day", "2020-01-02", "2026-11-30", 25},
    {"left on a Sunday", "2020-01-02", "2026-11-01", 0},
};

TEST(PeriodDefaults, WorkDaysOfAnEmployeeWhoJoinedOrLeft)
{
    for (const WorkDayCase &c : kWorkDayCases) {
        SCOPED_TRACE(c.name);
        const WorkDayCount r = CountWorkDays("2026-11-01", "2026-11-30", "홍길동",
                                             QString::fromLatin1(c.inDate),
                                             QString::fromLatin1(c.outDate));
        EXPECT_EQ(r.days, c.days);
        // The empty message tells a genuine 0, such as leaving on the period's first Sunday, from
        // the 0 of an employee whose date could not be read.
        EXPECT_TRUE(r.message.isEmpty());
    }
}

TEST(PeriodDefaults, UnreadableDatesAreReportedWithTheirResult)
{
    // The same period that SetPeriodDefaults yields for Line1Day 31 in April: there it gives 0
    // working days, here -1 with a message that the calculation ends.
    WorkDayCount r = CountWorkDays("2026-04-31", "2026-05-30", "홍길동", "2020-01-02", "");
    EXPECT_EQ(r.days, -1);
    EXPECT_EQ(r.message, "급여대상기간이 올바른지 않습니다.\r계산을 종료합니다.");

    // A bad date of one employee gives 0, not -1, and the message says that this employee is
    // passed over.
    r = CountWorkDays("2026-11-01", "2026-11-30", "홍길동", "2026-11-31", "");
    EXPECT_EQ(r.days, 0);
    EXPECT_EQ(r.message,
              "홍길동사원의 입사일(2026-11-31)이 올바르지 않습니다.\r계산하지 않고 통과합니다.");

    r = CountWorkDays("2026-11-01", "2026-11-30", "홍길동", "2020-01-02", "2026-13-01");
    EXPECT_EQ(r.days, 0);
    EXPECT_EQ(r.message,
              "홍길동사원의 퇴사일(2026-13-01)이 올바르지 않습니다.\r계산하지 않고 통과합니다.");
}

}  // namespace

// A period setting that is not a day must stop the calculation, not become the default: a
// period moved in silence pays the wrong days.
TEST(PeriodDefaults, SettingsThatAreNoDayAreRefusedNamingTheKey)
{
    const struct {
        const char *key, *value;
    } cases[] = {
        {"Line1Day", "abc"}, {"Line1Day", "32"},   {"Line2Day", "-1"},
        {"MonDay", "5일"},   {"Line1Month", "2"},  {"Line2Month", "x"},
    };
    for (const auto &c : cases) {
        // A new folder for each case keeps one bad key in the file, so the key named in the error
        // can come from no earlier case.
        QTemporaryDir dir;
        IniFile telva(dir.filePath(QStringLiteral("telva.ini")));
        ASSERT_TRUE(telva.writeStr(QStringLiteral("SetCompany"), QString::fromLatin1(c.key),
                                   QString::fromUtf8(c.value)));
        try {
            PeriodSettings::read(telva);
            // Reached only when read() returns normally, which would mean the bad value was
            // accepted.
            ADD_FAILURE() << c.key << "=" << c.value << " was taken";
        } catch (const DataValueError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.key)))
                << e.message().toStdString();
        }
    }
}
