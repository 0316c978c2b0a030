#include "payroll/PayMonthClosing.h"

#include "data/DbError.h"
#include "data/MonthLock.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

const QString kClosingFailed =
    QStringLiteral("완결처리중 오류가 발생했습니다.\r다시 시도해 주세요.");

QStringList closedMonths(TdmZeze &dm, ClosingTables tables)
{
    QStringList months;
    QSqlQuery closed = dm.qryOpen(QStringLiteral(" select rMonth from %1 order by rMonth ")
                                      .arg(QLatin1String(tables.closed)));
    while (closed.next())
        months << closed.value(0).toString();
    months.sort();
    return months;
}

ClosingLists loadClosingLists(TdmZeze &dm, ClosingTables tables)
{
    ClosingLists lists;
    lists.closed = closedMonths(dm, tables);
    QSqlQuery paid = dm.qryOpen(
        QStringLiteral(" select distinct(paymonth) as pay from %1 order by paymonth ")
            .arg(QLatin1String(tables.paid)));
    while (paid.next()) {
        const QString month = paid.value(0).toString();
        if (!lists.closed.contains(month))
            lists.open << month;
    }
    lists.open.sort();
    return lists;
}

QString rewriteClosedMonths(TdmZeze &dm, const QStringList &closed, ClosingTables tables)
{
    try {
        dm.commit();
        dm.beginUnlessOpen();
        // Waits for the runs in progress on other PCs, so none writes a month closed here.
        lockAllMonths(dm);
        const QLatin1String table(tables.closed);
        dm.qryExec(QStringLiteral(" delete from %1 ").arg(table));
        for (const QString &month : closed)
            dm.qryExec(QStringLiteral(" Insert Into %1 values ( ? ) ").arg(table), {month});
        dm.commit();
        return QString();
    } catch (const DbError &e) {
        dm.rollback();
        return failureMessage(kClosingFailed, e);
    }
}
