/*
 * Checks how dailyPeriod turns a pay month and four settings into the first and last day of a wage
 * period, or into a refusal. The first test covers good periods and their day numbers. The second
 * holds the rule that no day may be paid twice: a period has at most 31 days and ends before the
 * next one starts.
 */
#include "dailywork/DailyPeriod.h"

#include <gtest/gtest.h>

namespace {

// The start lies in the pay month, and the end as many months later as line2Month exceeds
// line1Month: (0, 21, 1, 20) for 2013-05 runs from May 21 to June 20, while (1, 1, 1, 15) stays
// within its month. An end day of 0 means the last day of the month, but a start day of 0 is
// refused.
PeriodSettings period(int line1Month, int line1Day, int line2Month, int line2Day)
{
    PeriodSettings s;
    s.Line1Month = line1Month;
    s.Line1Day = line1Day;
    s.Line2Month = line2Month;
    s.Line2Day = line2Day;
    return s;
}

QList<int> dayNumbers(const DailyPeriod &p)
{
    QList<int> out;
    for (const QDate &d : p.days())
        out << d.day();
    return out;
}

}  // namespace

TEST(DailyPeriod, CalendarMonthsAndTwoMonthPeriods)
{
    const struct {
        const char *month;
        PeriodSettings settings;
        const char *start, *end;
        // Counts both ends: November 1 to 15 is 15 days.
        int length;
    } cases[] = {
        {"2012-02", period(0, 1, 0, 0), "2012-02-01", "2012-02-29", 29},  // leap February
        {"2013-02", period(0, 1, 0, 0), "2013-02-01", "2013-02-28", 28},
        {"2012-03", period(0, 1, 0, 0), "2012-03-01", "2012-03-31", 31},
        {"2013-05", period(0, 21, 1, 20), "2013-05-21", "2013-06-20", 31},
        {"2013-12", period(0, 21, 1, 20), "2013-12-21", "2014-01-20", 31},  // into the next year
        {"2012-01", period(0, 30, 1, 29), "2012-01-30", "2012-02-29", 31},
        {"2026-11", period(1, 1, 1, 15), "2026-11-01", "2026-11-15", 15},
    };
    for (const auto &c : cases) {
        const DailyPeriodResult r = dailyPeriod(QString::fromLatin1(c.month), c.settings);
        // A refused period has no dates worth comparing, so the test stops here and prints the
        // refusal.
        ASSERT_TRUE(r.ok()) << c.month << ": " << r.refusal.toStdString();
        EXPECT_EQ(r.period.sDate(), QString::fromLatin1(c.start)) << c.month;
        EXPECT_EQ(r.period.eDate(), QString::fromLatin1(c.end)) << c.month;
        EXPECT_EQ(r.period.length(), c.length) << c.month;
    }

    // Headings of the two-month period: 21 ... 31, then 1 ... 20.
    const DailyPeriodResult may = dailyPeriod(QStringLiteral("2013-05"), period(0, 21, 1, 20));
    // 11 days of May and 20 of June make the 31 headings.
    QList<int> expected;
    for (int d = 21; d <= 31; ++d)
        expected << d;
    for (int d = 1; d <= 20; ++d)
        expected << d;
    EXPECT_EQ(dayNumbers(may.period), expected);
}

TEST(DailyPeriod, RefusesWhatCannotBePaidOnce)
{
    // The first row is May 20 to June 20, 12 + 20 = 32 days. It also reaches the next period's
    // first day, so the length is checked before the overlap. April 15 to May 15 is just 31 days
    // and passes the length, but May 15 would start the next period too. An impossible date is
    // quoted as it was put together, so day -3 appears as "2013-04--3".
    const struct {
        const char *what;
        const char *month;
        PeriodSettings settings;
        QString refusal;
    } cases[] = {
        {"32 days", "2013-05", period(0, 20, 1, 20), kPeriodTooLong},
        {"end before start", "2013-05", period(1, 20, 1, 10), kPeriodEndsBeforeStart},
        {"whole next month", "2013-05", period(0, 21, 1, 0), kPeriodTooLong},
        // Within 31 days only after a short month: March 10 would be paid in February's
        // period and again in March's.
        {"the next period's first day", "2013-02", period(0, 10, 1, 10), kPeriodsOverlap},
        {"days past the next period's start", "2013-02", period(0, 5, 1, 7), kPeriodsOverlap},
        {"a 31-day period after a 30-day month", "2013-04", period(0, 15, 1, 15),
         kPeriodsOverlap},
        {"no day 30 in February", "2013-02", period(1, 30, 1, 0),
         QStringLiteral("날짜 형식2013-02-30이 맞지 않습니다.")},
        {"end day past the month", "2013-04", period(1, 1, 1, 31),
         QStringLiteral("날짜 형식2013-04-31이 맞지 않습니다.")},
        {"start day 0", "2013-04", period(1, 0, 1, 0),
         QStringLiteral("날짜 형식2013-04-00이 맞지 않습니다.")},
        {"negative end day", "2013-04", period(1, 1, 1, -3),
         QStringLiteral("날짜 형식2013-04--3이 맞지 않습니다.")},
        {"no month", "2013-13", period(1, 1, 1, 0), QStringLiteral("올바른 날짜가 아닙니다.")},
    };
    for (const auto &c : cases) {
        const DailyPeriodResult r = dailyPeriod(QString::fromLatin1(c.month), c.settings);
        EXPECT_EQ(r.refusal, c.refusal) << c.what;
    }
}
