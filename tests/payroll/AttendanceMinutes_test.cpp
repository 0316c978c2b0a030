#include "payroll/AttendanceMinutes.h"
#include "payroll/PayCalculator.h"

#include "PayFixture.h"

#include <gtest/gtest.h>

TEST(MinutesOf, ReadsTheStoredTimeTexts)
{
    const struct {
        const char *text;
        int minutes;
    } cases[] = {
        {"8:00", 480}, {"00:30", 30}, {"8:5", 485}, {"", 0},      {"00:00", 0},
        {"   ", 0},    {"10:45", 645}, {":", 0},    {"2:", 120},  {":15", 15},
        {" 1:30 ", 90}, {"1: 5", 65},  {"8:123", 492},  // at most two characters of minutes
    };
    for (const auto &c : cases)
        EXPECT_EQ(minutesOf(QString::fromLatin1(c.text)), c.minutes) << c.text;
}

TEST(MinutesOf, TextsThatAreNoTimeGiveNothing)
{
    for (const char *text : {"8", "800", "a:00", "8:x0", "-1:00"})
        EXPECT_FALSE(minutesOf(QString::fromLatin1(text))) << text;
}

TEST(CalcAbsence, LateArrivalsMakeAbsenceDaysByTheJobTypesCount)
{
    // Job type "01" with JiKak 3: seven late days and one absent day make 1 + 7 / 3 = 3.
    PaySettings s = paySettings();
    QList<GunTaeRow> rows;
    for (int i = 0; i < 7; ++i) {
        GunTaeRow r = gunTae();
        r.JiKak = true;
        rows << r;
    }
    GunTaeRow absent = gunTae("9:30");  // an absent day counts nothing else
    absent.MinDay = true;
    absent.JiKak = true;
    rows << absent;
    EXPECT_EQ(calcAbsence(readAttendance(rows), s, QStringLiteral("01")).days, 3);

    s.gunTae01.JiKak = 0;  // not counted
    EXPECT_EQ(calcAbsence(readAttendance(rows), s, QStringLiteral("01")).days, 1);
    s.gunTae02.JiKak = 2;
    EXPECT_EQ(calcAbsence(readAttendance(rows), s, QStringLiteral("02")).days, 1 + 3);
    // Other job types count late arrivals for nothing.
    EXPECT_EQ(calcAbsence(readAttendance(rows), s, QStringLiteral("03")).days, 1);
}

TEST(CalcAbsence, MissedTimeCountsInBothModesLateAndEarlyOnlyByDays)
{
    PaySettings s = paySettings();
    s.gunTae01.JoTe = 2;
    QList<GunTaeRow> rows;
    for (const char *t : {"0:30", "1:45"}) {
        GunTaeRow r = gunTae(t);
        r.JoTe = true;
        rows << r;
    }
    const Absence byDays = calcAbsence(readAttendance(rows), s, QStringLiteral("01"));
    EXPECT_EQ(byDays.days, 1);
    EXPECT_EQ(byDays.missedMinutes, 135);

    s.CalcGunTae = 1;
    const Absence byHours = calcAbsence(readAttendance(rows), s, QStringLiteral("01"));
    EXPECT_EQ(byHours.days, 0);
    EXPECT_EQ(byHours.missedMinutes, 135);

    // Below a whole hour of the month's total is dropped: 0:30 and 1:45 make 2 hours.
    s.oneHourGong = true;
    EXPECT_EQ(calcAbsence(readAttendance(rows), s, QStringLiteral("01")).missedMinutes, 120);
}

TEST(LinkedHours, WeighsEachKindByTheJobTypesPercent)
{
    // Weekday overtime weighted 150: 2 h 30 min and 8 h make 10.5 h x 1.5 = 15.75 h.
    PaySettings s = paySettings();
    s.gunTae01.ExtTime = 150;
    s.gunTae01.HolTime = 200;
    GunTaeRow a = gunTae(), b = gunTae();
    a.ExtTime = hm("2:30");
    b.ExtTime = hm("8:00");
    b.HolTime = hm("1:00");
    const WorkLinks ext{true, false, false, false, false};
    EXPECT_EQ(weightedLinkedMinutes(readAttendance({a, b}), ext, s, QStringLiteral("01")), 630 * 150);
    const WorkLinks extAndHol{true, false, true, false, false};
    EXPECT_EQ(weightedLinkedMinutes(readAttendance({a, b}), extAndHol, s, QStringLiteral("01")),
              630 * 150 + 60 * 200);
    // Job types other than "01" and "02" weigh every hour with 0.
    EXPECT_EQ(weightedLinkedMinutes(readAttendance({a, b}), ext, s, QStringLiteral("07")), 0);
}

TEST(LinkedHours, WholeHourRuleDropsOnlyWhatIsBelowAnHourOfEachKindsTotal)
{
    PaySettings s = paySettings();
    s.oneHourSu = true;
    GunTaeRow a = gunTae(), b = gunTae();
    a.ExtTime = hm("0:30");
    b.ExtTime = hm("1:45");
    const WorkLinks ext{true, false, false, false, false};
    EXPECT_EQ(weightedLinkedMinutes(readAttendance({a, b}), ext, s, QStringLiteral("01")), 120 * 100);
    EXPECT_EQ(weightedLinkedMinutes(readAttendance({b}), ext, s, QStringLiteral("01")), 60 * 100);
}

TEST(LinkedDays, CountsRowsWithLinkedWorkOnce)
{
    const WorkLinks extOrHol{true, false, true, false, false};
    GunTaeRow none = gunTae();
    GunTaeRow both = gunTae();
    both.ExtTime = hm("1:00");
    both.HolTime = hm("8:00");
    GunTaeRow holOnly = gunTae();
    holOnly.HolTime = hm("0:10");
    GunTaeRow emptyFirst = gunTae();  // an empty linked kind ends the look at the row
    emptyFirst.ExtTime = kEmptyTime;
    emptyFirst.HolTime = hm("8:00");
    GunTaeRow nightOnly = gunTae();   // not linked
    nightOnly.NigTime = hm("3:00");
    EXPECT_EQ(countLinkedDays(readAttendance({none, both, holOnly, emptyFirst, nightOnly}), extOrHol), 2);
}
