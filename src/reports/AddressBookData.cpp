#include "reports/AddressBookData.h"

#include "data/DateRoutines.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

QList<AddressBookRow> readAddressBook(TdmZeze &dm, const AddressBookRequest &request)
{
    QString sql = QStringLiteral(
        "select s.EmpNo, d.DeptName, p.PosiName, s.EmpName, s.Addr1, s.Addr2, s.TelNo, "
        "s.HandNo, s.InDate, s.OutDate from SaWon s "
        "left join Dept d on d.DeptNo = s.DeptNo left join Posi p on p.PosiNo = s.PosiNo "
        "where 1 = 1");
    QVariantList binds;
    const QString start = request.startNo.trimmed();
    const QString end = request.endNo.trimmed();
    if (!start.isEmpty()) {
        sql += QStringLiteral(" and s.EmpNo >= ?");
        binds << start;
    }
    if (!end.isEmpty()) {
        sql += QStringLiteral(" and s.EmpNo <= ?");
        binds << end;
    }
    sql += QStringLiteral(" order by s.EmpNo");
    QSqlQuery q = dm.qryOpen(sql, binds);
    QList<AddressBookRow> rows;
    while (q.next()) {
        // Service is decided here rather than in SQL so that both spellings of "no leaving
        // date" are read by the one routine every other list uses.
        if (request.currentOnly &&
            !inService(q.value(8).toString(), q.value(9).toString(), request.today))
            continue;
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                     q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                     q.value(6).toString(), q.value(7).toString()});
    }
    return rows;
}
