/*
 * Reads and rewrites the one-column table of closed months that `tables` names, so the same code
 * serves the payroll and the daily wages. loadClosingLists splits the months for the dialog into
 * closed and open; applyClosedMonths takes the dialog's choices back and writes them. Every write
 * goes through underClosingLock, which turns a DbError into the returned message, while the
 * reading functions, called directly, let it pass to the caller.
 */
#include "payroll/PayMonthClosing.h"

#include "data/DbError.h"
#include "data/MonthLock.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"


const QString kClosingFailed =
    QStringLiteral("완결처리중 오류가 발생했습니다.\r다시 시도해 주세요.");

QStringList closedMonths(TdmZeze &dm, ClosingTables tables)
{
    QStringList months;
    StoredRows closed(dm.ZezeConn(), {QLatin1String(tables.closed)},
                      QStringLiteral(" select rMonth from %1 order by rMonth ")
                          .arg(QLatin1String(tables.closed)));
    while (closed.next())
        months << closed.text(0);
    months.sort();
    return months;
}

ClosingLists loadClosingLists(TdmZeze &dm, ClosingTables tables)
{
    ClosingLists lists;
    lists.closed = closedMonths(dm, tables);
    StoredRows paid(dm.ZezeConn(), {QLatin1String(tables.paid)},
                    QStringLiteral(" select distinct(paymonth) as pay from %1 order by paymonth ")
                        .arg(QLatin1String(tables.paid)));
    while (paid.next()) {
        const QString month = paid.text(0);
        if (!lists.closed.contains(month))
            lists.open << month;
    }
    lists.open.sort();
    return lists;
}

namespace {

// Runs `write` in one transaction of its own under the lock of every month, which waits for
// the runs in progress on other PCs, so none writes a month closed here.
template <typename Write>
QString underClosingLock(TdmZeze &dm, Write write)
{
    try {
        // Ends whatever the caller had open, so that the rollback below undoes this closing alone.
        dm.commit();
        dm.beginUnlessOpen();
        // Locked before write() runs, because write() may read the closed months and base the new
        // list on them.
        lockAllMonths(dm);
        write();
        dm.commit();
        return QString();
    } catch (const DbError &e) {
        dm.rollback();
        return failureMessage(kClosingFailed, e);
    }
}

void writeClosed(TdmZeze &dm, const QStringList &closed, ClosingTables tables)
{
    const QLatin1String table(tables.closed);
    dm.qryExec(QStringLiteral(" delete from %1 ").arg(table));
    for (const QString &month : closed)
        dm.qryExec(QStringLiteral(" Insert Into %1 values ( ? ) ").arg(table), {month});
}

}  // namespace

QString rewriteClosedMonths(TdmZeze &dm, const QStringList &closed, ClosingTables tables)
{
    return underClosingLock(dm, [&] { writeClosed(dm, closed, tables); });
}

QString applyClosedMonths(TdmZeze &dm, const QStringList &loaded, const QStringList &chosen,
                          ClosingTables tables)
{
    QStringList added, removed;
    for (const QString &m : chosen)
        if (!loaded.contains(m))
            added << m;
    for (const QString &m : loaded)
        if (!chosen.contains(m))
            removed << m;
    if (added.isEmpty() && removed.isEmpty())
        return QString();
    return underClosingLock(dm, [&] {
        // Read again here, under the lock: with 2015-01 loaded, 2015-02 added in the dialog and
        // 2015-03 closed meanwhile on another PC, the table ends with all three months.
        QStringList closed = closedMonths(dm, tables);
        for (const QString &m : removed)
            closed.removeAll(m);
        for (const QString &m : added)
            if (!closed.contains(m))
                closed << m;
        closed.sort();
        writeClosed(dm, closed, tables);
    });
}
