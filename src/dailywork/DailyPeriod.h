#pragma once

#include "payroll/PeriodDefaults.h"

#include <QDate>
#include <QList>
#include <QString>

// The pay period of the daily wages of a month, from the period settings (section SetCompany):
// it starts on Line1Day of the month and ends on Line2Day (0: the last day) of the same month,
// or of the next one when Line1Month and Line2Month differ.
struct DailyPeriod {
    QDate start, end;
    // The days of the period in order; position k (1-based) of the statement is days[k - 1].
    QList<QDate> days() const;
    int length() const { return int(start.daysTo(end)) + 1; }
    QString sDate() const { return start.toString(Qt::ISODate); }
    QString eDate() const { return end.toString(Qt::ISODate); }
    bool twoMonths() const { return start.month() != end.month(); }
};

struct DailyPeriodResult {
    DailyPeriod period;
    QString refusal;  // empty when the period can be paid
    bool ok() const { return refusal.isEmpty(); }
};

// The period of month ("yyyy-mm"). Refused with the message to show: a start or end that is no
// calendar date, more than 31 days, an end before the start, and a two-month period that
// reaches into the next month's period (its shared days would be paid twice).
DailyPeriodResult dailyPeriod(const QString &month, const PeriodSettings &settings);

extern const QString kPeriodTooLong;
extern const QString kPeriodEndsBeforeStart;
extern const QString kPeriodsOverlap;
