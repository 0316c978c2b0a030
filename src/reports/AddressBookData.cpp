/*
 * Reads the address book lines from the employee table, with department and position names joined
 * in. The number range is applied by the database, the in-service test afterwards in the loop, so
 * a row can be read and still be left out.
 */
#include "reports/AddressBookData.h"

#include "data/DateRoutines.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

QList<AddressBookRow> readAddressBook(TdmZeze &dm, const AddressBookRequest &request)
{
    // The condition 1 = 1 lets each bound be added with "and". Left joins keep an employee whose
    // department or position has no row.
    QString sql = QStringLiteral(
        "select s.EmpNo, d.DeptName, p.PosiName, s.EmpName, s.Addr1, s.Addr2, s.TelNo, "
        "s.HandNo, s.InDate, s.OutDate from SaWon s "
        "left join Dept d on d.DeptNo = s.DeptNo left join Posi p on p.PosiNo = s.PosiNo "
        "where 1 = 1");
    QVariantList binds;
    const QString start = request.startNo.trimmed();
    const QString end = request.endNo.trimmed();
    // A start of " 100 " with a blank end adds one condition and one bind, "100"; binds must
    // follow the order of the question marks.
    if (!start.isEmpty()) {
        sql += QStringLiteral(" and s.EmpNo >= ?");
        binds << start;
    }
    if (!end.isEmpty()) {
        sql += QStringLiteral(" and s.EmpNo <= ?");
        binds << end;
    }
    sql += QStringLiteral(" order by s.EmpNo");
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon"), QStringLiteral("Dept"), QStringLiteral("Posi")},
                 sql, binds, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    QList<AddressBookRow> rows;
    while (q.next()) {
        // Service is decided here by the one routine every other list uses; a date that does
        // not exist refuses the list rather than decide it.
        if (request.currentOnly && !inService(q.date(8), q.date(9), request.today))
            continue;
        rows.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6),
                     q.text(7)});
    }
    return rows;
}
