/*
 * Turns the period settings into the actual first and last pay day of a month, or into a refusal
 * text. The checks run in order and the first that fails decides the message, so a caller must
 * look at ok() before using the period.
 */
#include "dailywork/DailyPeriod.h"

#include "data/DateRoutines.h"

const QString kPeriodTooLong = QStringLiteral("31일 이상을 급여대상기간으로 설정할 수 없습니다.");
const QString kPeriodEndsBeforeStart = QStringLiteral(
    "급여대상기간의 마지막 날이 시작일보다 앞섭니다.\r급여지급기간 설정을 확인해 주세요.");
const QString kPeriodsOverlap = QStringLiteral(
    "급여대상기간이 다음 달의 급여대상기간과 겹칩니다.\r"
    "겹치는 날의 노무비가 두 번 지급되므로 급여지급기간 설정을 고쳐 주세요.");

namespace {

// Builds text and not a QDate, so an impossible day such as 2024-04-31 can still be shown in the
// refusal.
QString dateText(int y, int m, int d)
{
    return QStringLiteral("%1-%2-%3")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'));
}

QString badDate(const QString &text)
{
    return QStringLiteral("날짜 형식") + text + QStringLiteral("이 맞지 않습니다.");
}

}  // namespace

// Both ends are included; an end before the start gives an empty list.
QList<QDate> DailyPeriod::days() const
{
    QList<QDate> list;
    for (QDate d = start; d <= end; d = d.addDays(1))
        list << d;
    return list;
}

DailyPeriodResult dailyPeriod(const QString &month, const PeriodSettings &settings)
{
    DailyPeriodResult r;
    const QDate first = strToDate(month + QStringLiteral("-01"));
    if (!valDate(first)) {
        r.refusal = QStringLiteral("올바른 날짜가 아닙니다.");
        return r;
    }
    const QString startText = dateText(first.year(), first.month(), settings.Line1Day);
    r.period.start = strToDate(startText);
    if (!valDate(r.period.start) || settings.Line1Day < 1) {
        r.refusal = badDate(startText);
        return r;
    }
    const bool twoMonths = settings.Line1Month != settings.Line2Month;
    const QDate endMonth = twoMonths ? first.addMonths(1) : first;
    // 0 is the end month's last day, worked out anew for every month (29 in a leap February).
    const int endDay = settings.Line2Day == 0 ? endMonth.daysInMonth() : settings.Line2Day;
    const QString endText = dateText(endMonth.year(), endMonth.month(), endDay);
    r.period.end = strToDate(endText);
    if (!valDate(r.period.end) || endDay < 1) {
        r.refusal = badDate(endText);
        return r;
    }
    // Counts both ends: 2024-01-21 to 2024-02-20 is 31 days and passes. With Line2Day 21,
    // February's period runs from 02-21 to 03-21, only 30 days, but shares 03-21 with the next
    // one, so the overlap needs its own test.
    const qint64 n = r.period.start.daysTo(r.period.end) + 1;
    if (n > 31)
        r.refusal = kPeriodTooLong;
    else if (n < 1)
        r.refusal = kPeriodEndsBeforeStart;
    // The next month's period starts on Line1Day of the month this one ends in.
    else if (twoMonths && endDay >= settings.Line1Day)
        r.refusal = kPeriodsOverlap;
    return r;
}
