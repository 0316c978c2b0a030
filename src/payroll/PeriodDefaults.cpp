/*
 * Works out a month's default pay date, pay period and working days from the stored settings, and
 * counts the days of an employee who joined or left within a period. PeriodSettings::read supplies
 * the day and month choices that SetPeriodDefaults applies to a year and month. Both day counts
 * end in countWeekdays, so full and partial periods follow one rule: both end dates count, and
 * Sundays alone are left out.
 */
#include "payroll/PeriodDefaults.h"

#include "data/DateRoutines.h"
#include "data/IniFile.h"
#include "data/SettingValues.h"

namespace {

const QString kSetCompany = QStringLiteral("SetCompany");

QString dateText(int y, int m, int d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'));
}

// Day n of a month, or its (fixed) last day when n is 0 or beyond it.
int dayOrLast(int n, int month)
{
    const int len = fixedMonthLength(month);
    return n == 0 || n > len ? len : n;
}

}  // namespace

PeriodSettings PeriodSettings::read(const IniFile &telva)
{
    // A day that is not a number must not become the default: the period (and the days paid)
    // would move in silence. settingInt refuses it, naming the key.
    const auto day = [&](const char *key, int def) {
        return settingInt(telva, kSetCompany, QLatin1String(key), def, 0, 31);
    };
    const auto monthLine = [&](const char *key) {
        return settingInt(telva, kSetCompany, QLatin1String(key), 0, 0, 1);
    };
    PeriodSettings s;
    s.Line1Month = monthLine("Line1Month");
    s.Line1Day = day("Line1Day", 1);
    s.Line2Month = monthLine("Line2Month");
    s.Line2Day = day("Line2Day", 0);
    s.MonDay = day("MonDay", 5);
    return s;
}

// February has 28 days in leap years too, so a period ending on the last day of February 2024 ends
// on 2024-02-28. A month outside 1..12 gives 0.
int fixedMonthLength(int month)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? lengths[month - 1] : 0;
}

PeriodDefaults SetPeriodDefaults(int year, int month, const PeriodSettings &s)
{
    const auto following = [&](int &y, int &m) {
        y = year;
        m = month + 1;
        if (m > 12) {
            m = 1;
            ++y;
        }
    };

    PeriodDefaults d;
    int py = year, pm = month;
    // With the default settings, December 2024 is paid on 2025-01-05.
    if (s.Line1Month != 1)
        following(py, pm);
    d.payDate = dateText(py, pm, dayOrLast(s.MonDay, pm));

    d.periodStart = dateText(year, month, s.Line1Day);

    int ey = year, em = month;
    // With settings of 0 or 1, the end moves to the following month only for Line1Month 0 with
    // Line2Month 1.
    if (s.Line2Month != 0 && s.Line2Month != s.Line1Month)
        following(ey, em);
    d.periodEnd = dateText(ey, em, dayOrLast(s.Line2Day, em));

    d.workDays = countWeekdays(strToDate(d.periodStart), strToDate(d.periodEnd));
    return d;
}

int countWeekdays(const QDate &first, const QDate &last)
{
    if (!valDate(first) || !valDate(last) || last < first)
        return 0;
    const qint64 days = first.daysTo(last) + 1;
    qint64 sundays = days / 7;  // every whole week holds one Sunday
    // The days left over after the whole weeks, starting from first's weekday.
    const int rest = int(days % 7);
    const int dow = first.dayOfWeek();  // 1 Monday .. 7 Sunday
    for (int i = 0; i < rest; ++i) {
        // 31 days from a Friday leave a rest of 3: Friday, Saturday, Sunday. The fifth Sunday is
        // found here, giving 26 days.
        if ((dow - 1 + i) % 7 == 6)
            ++sundays;
    }
    return int(days - sundays);
}

// Negative days make the payroll run fail as a whole; 0 days with a message passes over this
// employee only.
WorkDayCount CountWorkDays(const QString &periodStart, const QString &periodEnd,
                           const QString &empName, const QString &inDate, const QString &outDate)
{
    const QDate start = strToDate(periodStart);
    const QDate end = strToDate(periodEnd);
    if (!valDate(start) || !valDate(end))
        return {-1, QStringLiteral("급여대상기간이 올바른지 않습니다.\r계산을 종료합니다.")};

    const QDate in = strToDate(inDate);
    if (!valDate(in))
        return {0, empName + QStringLiteral("사원의 입사일(") + inDate
                       + QStringLiteral(")이 올바르지 않습니다.\r계산하지 않고 통과합니다.")};
    QDate last = end;
    if (!isEmptyDate(outDate)) {
        const QDate out = strToDate(outDate);
        if (!valDate(out))
            return {0, empName + QStringLiteral("사원의 퇴사일(") + outDate
                           + QStringLiteral(")이 올바르지 않습니다.\r계산하지 않고 통과합니다.")};
        if (out < last)
            last = out;
    }
    // Joining on 2024-03-11 and leaving on 2024-03-20 gives 10 days less one Sunday, so 9. Leaving
    // before the start gives 0.
    return {countWeekdays(std::max(start, in), last), QString()};
}
