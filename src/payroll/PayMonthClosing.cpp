#include "payroll/PayMonthClosing.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

const QString kClosingFailed =
    QStringLiteral("완결처리중 오류가 발생했습니다.\r다시 시도해 주세요.");

ClosingLists loadClosingLists(TdmZeze &dm)
{
    ClosingLists lists;
    QSqlQuery closed = dm.qryOpen(QStringLiteral(" select rMonth from PayMonth order by rMonth "));
    while (closed.next())
        lists.closed << closed.value(0).toString();
    QSqlQuery paid = dm.qryOpen(
        QStringLiteral(" select distinct(paymonth) as pay from pay order by paymonth "));
    while (paid.next()) {
        const QString month = paid.value(0).toString();
        if (!lists.closed.contains(month))
            lists.open << month;
    }
    lists.open.sort();
    lists.closed.sort();
    return lists;
}

QString rewriteClosedMonths(TdmZeze &dm, const QStringList &closed)
{
    try {
        dm.commit();
        dm.beginUnlessOpen();
        dm.qryExec(QStringLiteral(" delete from PayMonth "));
        for (const QString &month : closed)
            dm.qryExec(QStringLiteral(" Insert Into PayMonth values ( ? ) "), {month});
        dm.commit();
        return QString();
    } catch (const DbError &) {
        dm.rollback();
        return kClosingFailed;
    }
}
