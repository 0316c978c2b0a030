#pragma once

#include <QDate>
#include <QString>

class IniFile;

// The keys of section SetCompany that place a month's pay period and pay day, with the
// defaults the payroll reads for missing keys.
struct PeriodSettings {
    int Line1Month = 0;  // 0 previous month, 1 this month
    int Line1Day = 1;
    int Line2Month = 0;
    int Line2Day = 0;    // 0 the month's last day
    int MonDay = 5;      // pay day; 0 the month's last day

    // Missing keys give the defaults; a value that is not a number or out of range (days
    // 0..31, month lines 0..1) throws DataValueError naming the key.
    static PeriodSettings read(const IniFile &telva);
};

// What choosing a month fills in: the pay date, the pay period and the working days of a
// full-period employee. A date that is not a calendar date (day 31 of a 30-day month as the
// period's first day) is given as it was composed; the working days are then 0.
struct PeriodDefaults {
    QString payDate;      // "yyyy-mm-dd"
    QString periodStart;
    QString periodEnd;
    int workDays = 0;
};

// Month lengths as the payroll takes them: February always has 28 days.
int fixedMonthLength(int month);

// SetPeriodDefaults for month (1..12) of year.
PeriodDefaults SetPeriodDefaults(int year, int month, const PeriodSettings &s);

// Days from first through last, both included, that are not Sundays; 0 when last is before
// first or either date is invalid.
int countWeekdays(const QDate &first, const QDate &last);

// The working days of an employee who joined or left within the period, counted from the
// later of the period start and InDate through the earlier of the period end and OutDate
// (empty: the period end), both included, Sundays excluded. Unreadable dates give the
// message to show: the period's with days -1 (the run ends), the employee's with days 0
// (the employee is passed over).
struct WorkDayCount {
    int days = 0;
    QString message;
};
WorkDayCount CountWorkDays(const QString &periodStart, const QString &periodEnd,
                           const QString &empName, const QString &inDate, const QString &outDate);
