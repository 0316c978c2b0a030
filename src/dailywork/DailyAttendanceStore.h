#pragma once

#include "dailywork/DayUnits.h"

#include <QList>
#include <QString>
#include <array>

class TdmZeze;

// One daily worker's attendance grid row of a calendar month (GunTae2).
struct DailyAttendanceRow {
    QString EmpNo, EmpName, PayMonth;
    int MonthEnd = 0;                 // days of the month, set when the row is made
    std::array<DayUnits, 31> p{};     // units worked on day 1 ... 31
    DayUnits DayNum;                  // the sum of p, worked out on saving

    DayUnits total() const;
};

// A daily worker of a month, as the grid lists them.
struct DailyWorker {
    QString EmpNo, EmpName;
};

struct DailyWorkersResult {
    QList<DailyWorker> workers;
    QString message;  // why there are none; empty when there are
};

// The daily workers of month ("yyyy-mm"): employees of every job type of pay form "06" who are
// in service on any day of the month (hired on or before its last day; leaving date empty or
// on or after its first day), by employee number. Throws DbError, and DataValueError for an
// employee's date that is no date.
DailyWorkersResult dailyWorkers(TdmZeze &dm, const QString &month);

// The grid rows of the month, by employee number. Throws DbError, and DataValueError for a
// stored day unit that is no number or negative.
QList<DailyAttendanceRow> loadDailyAttendance(TdmZeze &dm, const QString &month);

// Rewrites the month's grid rows to be exactly `rows` (DayNum recomputed) in one transaction:
// removed rows go, new ones are added. On failure everything is rolled back and the message,
// with its cause, is returned; empty when saved.
QString saveDailyAttendance(TdmZeze &dm, const QString &month, QList<DailyAttendanceRow> rows);

// New grid rows of the month for the workers that have none yet.
QList<DailyAttendanceRow> missingRows(const QString &month, const QList<DailyWorker> &workers,
                                      const QList<DailyAttendanceRow> &existing);

extern const QString kDailyAttendanceSaveFailed;
