/*
 * Checks the date and time text helpers against tables of inputs and expected results. Each test
 * stands alone and needs no database or fixture. Together they pin down how half-filled masked
 * input is read: a blank inside a date counts as a zero, and unusable text yields 0 or an empty
 * text instead of an error.
 */
#include "data/DateRoutines.h"

#include <gtest/gtest.h>

namespace {

// Shared by the tests of routines that turn one text into another; the input also labels a failing
// case.
struct TextCase {
    const char *in;
    const char *out;
};

TEST(DateRoutines, MonthEndDay)
{
    // 2100 divides by 100 but not by 400, so its February has 28 days, while 2000 keeps 29. The
    // day must exist too: 2005-02-30 gives 0 although its month is valid.
    const struct {
        const char *date;
        int days;
    } cases[] = {
        {"2004-02-01", 29}, {"2100-02-01", 28}, {"2000-02-01", 29}, {"2005-02-15", 28},
        {"2005-04-01", 30}, {"2005-12-01", 31}, {"2005-13-01", 0},  {"2005-04", 0},
        {"", 0},            {"abcd-ef-gh", 0},  {"2005-02-30", 0},  {" 2005-4-1 ", 30},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MonthEndDay(QString::fromUtf8(c.date)), c.days) << c.date;
}

TEST(DateRoutines, NextMonth)
{
    // 9999-12 has no successor within a four-digit year, so the result is empty.
    const TextCase cases[] = {
        {"2005-09", "2005-10"}, {"2005-12", "2006-01"}, {"2005-01", "2005-02"},
        {"abcd-ef", ""},        {"", ""},               {"2005-13", ""},
        {"2005-00", ""},        {"9999-12", ""},        {"2005- 7", "2005-08"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NextMonth(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(DateRoutines, Validym)
{
    const TextCase cases[] = {
        {"2005- 7", "2005-07"}, {"2005- 3", "2005-03"}, {"2005-11", "2005-11"},
        {"2005-07", "2005-07"}, {" 205- 1", "0205-01"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Validym(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(DateRoutines, NullTo0date)
{
    // The routine rewrites its argument in place, so each case needs its own QString.
    const TextCase cases[] = {
        {"    -  -  ", ""},          {"2005- 3- 1", "2005-03-01"}, {"2005-03-01", "2005-03-01"},
        {"", ""},                    {"  2005-12-31 ", "2005-12-31"},
    };
    for (const auto &c : cases) {
        QString s = QString::fromUtf8(c.in);
        nullTo0date(s);
        EXPECT_EQ(s, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(DateRoutines, DivTimeAndHapTime)
{
    // Nothing is padded: "8:5" keeps "5", a missing part becomes "0", and "8:305" is cut to two
    // minute digits.
    const struct {
        const char *t, *hh, *mm;
    } cases[] = {
        {"8:00", "8", "00"}, {"00:30", "00", "30"}, {"8:5", "8", "5"}, {"", "0", "0"},
        {"  :  ", "0", "0"}, {"12:", "12", "0"},    {":45", "0", "45"}, {"9", "9", "0"},
        {"8:305", "8", "30"},
    };
    for (const auto &c : cases) {
        // The "x" start values expose an output that was left unset.
        QString hh = QStringLiteral("x"), mm = QStringLiteral("x");
        divTime(hh, mm, QString::fromUtf8(c.t));
        EXPECT_EQ(hh, QString::fromUtf8(c.hh)) << c.t;
        EXPECT_EQ(mm, QString::fromUtf8(c.mm)) << c.t;
    }
    EXPECT_EQ(HapTime(QStringLiteral("8"), QStringLiteral("30")), QStringLiteral("8:30"));
    // A blank part becomes "00" here, unlike the "0" from divTime, and a given "5" stays unpadded.
    EXPECT_EQ(HapTime(QString(), QStringLiteral("5")), QStringLiteral("00:5"));
    EXPECT_EQ(HapTime(QStringLiteral("8"), QStringLiteral(" ")), QStringLiteral("8:00"));
}

TEST(DateRoutines, DaysInPeriodAndValidity)
{
    // Both end days count and their order is irrelevant: 2004-02-01 to 2004-03-01 is 29 + 1 = 30.
    const QDate d(2005, 3, 1);
    EXPECT_EQ(yDaysInPeriod(d, d), QStringLiteral("1"));
    EXPECT_EQ(yDaysInPeriod(QDate(2005, 3, 31), d), QStringLiteral("31"));
    EXPECT_EQ(yDaysInPeriod(d, QDate(2005, 3, 31)), QStringLiteral("31"));
    EXPECT_EQ(yDaysInPeriod(QDate(2004, 2, 1), QDate(2004, 3, 1)), QStringLiteral("30"));
    EXPECT_EQ(yDaysInPeriod(d, QDate()), QStringLiteral("0"));

    EXPECT_TRUE(valDate(QDate(1, 1, 1)));
    EXPECT_TRUE(valDate(QDate(9999, 12, 31)));
    EXPECT_FALSE(valDate(QDate(10000, 1, 1)));
    EXPECT_FALSE(valDate(QDate(-5, 1, 1)));
    EXPECT_FALSE(valDate(QDate()));

    EXPECT_EQ(yDateToStr(d), QStringLiteral("2005년 3월 1일"));
    EXPECT_EQ(yDateToStr(QDate(2005, 12, 25)), QStringLiteral("2005년 12월 25일"));
    EXPECT_EQ(DateToPeriod(QStringLiteral("2005-03-01")), QStringLiteral("2005.03.01"));
}

TEST(DateRoutines, InServiceAndEmptyDates)
{
    const QString day = QStringLiteral("2005-03-15");
    // The joining and leaving days both count as service, and a blank leaving date means still
    // employed.
    const struct {
        const char *in, *out;
        bool expected;
    } cases[] = {
        {"2005-03-15", "    -  -  ", true},  // joined that day, still employed
        {"2005-03-16", "    -  -  ", false}, // joins later
        {"2004-01-01", "2005-03-15", true},  // leaves that day
        {"2004-01-01", "2005-03-14", false}, // left the day before
        {"2004-01-01", "", true},
        {"2004-01-01", "-  -", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inService(QString::fromUtf8(c.in), QString::fromUtf8(c.out), day), c.expected)
            << c.in << " / " << c.out;

    EXPECT_EQ(emptyMaskedDate().trimmed(), QStringLiteral("-  -"));
    EXPECT_TRUE(isMaskedBlankDate(emptyMaskedDate()));
    // A null text is empty but is not the blank mask, so the two checks are not interchangeable.
    EXPECT_FALSE(isMaskedBlankDate(QString()));
    EXPECT_TRUE(isEmptyDate(QString()));
    EXPECT_FALSE(isEmptyDate(QStringLiteral("2005-03-01")));
}

} // namespace
