/*
 * Finds the daily workers of a month and reads, completes and rewrites their attendance rows in
 * GunTae2. dailyWorkers gives the people, loadDailyAttendance the rows stored so far, and
 * missingRows makes rows for those without one; saveDailyAttendance then replaces the whole month.
 * Nothing is kept between calls, so the caller holds the rows and must pass the complete list when
 * saving.
 */
#include "dailywork/DailyAttendanceStore.h"

#include "data/DateRoutines.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <algorithm>

const QString kDailyAttendanceSaveFailed =
    QStringLiteral("근태를 저장하지 못했습니다. 저장하기 전의 내용이 그대로 남아 있습니다.");

DayUnits DailyAttendanceRow::total() const
{
    DayUnits sum;
    for (const DayUnits &u : p)
        sum += u;
    return sum;
}

DailyWorkersResult dailyWorkers(TdmZeze &dm, const QString &month)
{
    DailyWorkersResult r;
    QStringList jobs;
    // A job type with a null or blank name is left out, even if its pay form matches.
    StoredRows j(dm.ZezeConn(), {QStringLiteral("JikJong")},
                 QStringLiteral("select JikNo from JikJong where PayType = '06' "
                                "and trim(coalesce(JikName, '')) <> ''"));
    while (j.next())
        jobs << j.text(0);
    if (jobs.isEmpty()) {
        r.message = QStringLiteral("급여지급형태가 \"일당제(노무비만)\"에 해당하는 직종이 없습니다.");
        return r;
    }
    const QDate firstDay = strToDate(month + QStringLiteral("-01"));
    const QString first = firstDay.toString(Qt::ISODate);
    // For "2024-02" the bounds are 2024-02-01 and 2024-02-29. Someone who left on 2024-02-01 still
    // counts; someone hired on 2024-03-01 does not. The dates are compared as text, which follows
    // the calendar only while both sides are written yyyy-mm-dd.
    const QString last = QDate(firstDay.year(), firstDay.month(), firstDay.daysInMonth())
                             .toString(Qt::ISODate);
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon")},
                 QStringLiteral("select EmpNo, EmpName, InDate, OutDate, JikNo from SaWon "
                                "order by EmpNo"),
                 {}, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    while (q.next()) {
        // Filtered before the dates are read, so an unreadable date of an employee in another job
        // type does not stop the list.
        if (!jobs.contains(q.text(4)))
            continue;
        const QString empNo = q.text(0);
        const QString name = q.text(1);
        const QString in = q.date(2);
        const QString out = q.date(3);
        // In service on some day of the month: hired by its last day, not gone before its first.
        if (!in.isEmpty() && in <= last && (out.isEmpty() || out >= first))
            r.workers << DailyWorker{empNo, name};
    }
    if (r.workers.isEmpty())
        r.message = QStringLiteral("해당하는 사원이 없습니다.");
    return r;
}

QList<DailyAttendanceRow> loadDailyAttendance(TdmZeze &dm, const QString &month)
{
    QList<DailyAttendanceRow> rows;
    StoredRows q(dm.ZezeConn(), {QStringLiteral("GunTae2")},
                 QStringLiteral("select EmpNo, EmpName, PayMonth, MonthEnd, %1 from GunTae2 "
                                "where PayMonth = ? order by EmpNo")
                     .arg(dayColumnList()),
                 {month},
                 {QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("PayMonth")});
    while (q.next()) {
        DailyAttendanceRow r;
        r.EmpNo = q.text(0);
        r.EmpName = q.text(1);
        r.PayMonth = month;
        r.MonthEnd = int(q.count(3));
        // The day columns follow the four fixed ones: day 1 is column 4 and day 31 is column 34.
        // The stored DayNum is not read; the total is worked out from the days.
        for (int k = 0; k < 31; ++k)
            r.p[k] = DayUnits::read(q, 4 + k);
        r.DayNum = r.total();
        rows << r;
    }
    return rows;
}

// Takes rows by value, so the caller's DayNum stays as it was. An empty list is valid and leaves
// the month without rows.
QString saveDailyAttendance(TdmZeze &dm, const QString &month, QList<DailyAttendanceRow> rows)
{
    try {
        // Declared inside the try block, so the guard is destroyed, and the transaction ended,
        // before a handler builds its message.
        TransactionGuard guard(dm);
        dm.qryExec(QStringLiteral("delete from GunTae2 where PayMonth = ?"), {month});
        for (DailyAttendanceRow &r : rows) {
            r.DayNum = r.total();
            // The values must follow the column list of the insert: five fixed ones, then 31 days,
            // 36 in all. The month comes from the parameter and not from the row, so what is
            // inserted matches what was deleted.
            QVariantList v{r.EmpNo, r.EmpName, month, r.MonthEnd, r.DayNum.toString()};
            QStringList marks(5, QStringLiteral("?"));
            for (const DayUnits &u : r.p) {
                v << u.toString();
                marks << QStringLiteral("?");
            }
            dm.qryExec(QStringLiteral("insert into GunTae2 (EmpNo, EmpName, PayMonth, MonthEnd, "
                                      "DayNum, %1) values (%2)")
                           .arg(dayColumnList(), marks.join(QStringLiteral(", "))),
                       v);
        }
        guard.commit();
        return QString();
    } catch (const DbError &e) {
        return failureMessage(kDailyAttendanceSaveFailed, e);
    } catch (const DataValueError &e) {
        return kDailyAttendanceSaveFailed + QLatin1Char('\r') + e.message();
    }
}

// Matches by EmpNo alone, so a changed name makes no second row. Workers are compared with
// existing but not with the rows just added, so the list must not repeat a number.
QList<DailyAttendanceRow> missingRows(const QString &month, const QList<DailyWorker> &workers,
                                      const QList<DailyAttendanceRow> &existing)
{
    QList<DailyAttendanceRow> added;
    const int monthEnd = MonthEndDay(month + QStringLiteral("-01"));
    for (const DailyWorker &w : workers) {
        const bool has = std::any_of(existing.cbegin(), existing.cend(),
                                     [&](const DailyAttendanceRow &r) { return r.EmpNo == w.EmpNo; });
        if (has)
            continue;
        DailyAttendanceRow r;
        r.EmpNo = w.EmpNo;
        r.EmpName = w.EmpName;
        r.PayMonth = month;
        r.MonthEnd = monthEnd;
        added << r;
    }
    return added;
}
