/*
 * Looks up employees in the personnel table, either with their department and position names for a
 * list or by name alone for a single number. The list reads share one select and one reader and
 * differ only in the condition and order added to it. Finding typed text works on rows already
 * read and makes no query.
 */
#include "personnel/EmployeeLookup.h"

#include "data/DataValueError.h"
#include "data/DateRoutines.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The left joins keep an employee whose department or position is missing or unknown. The four
// columns stand in the order of EmployeeEntry, which read fills by position.
const QString kSelect = QStringLiteral(
    "select s.EmpNo, s.EmpName, d.DeptName, p.PosiName from SaWon s "
    "left join Dept d on d.DeptNo = s.DeptNo left join Posi p on p.PosiNo = s.PosiNo");

QList<EmployeeEntry> read(TdmZeze &dm, const QString &sql, const QVariantList &binds)
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon"), QStringLiteral("Dept"), QStringLiteral("Posi")},
                 sql, binds, {QStringLiteral("EmpNo")});
    QList<EmployeeEntry> rows;
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2), q.text(3)});
    return rows;
}

}  // namespace

namespace EmployeeLookup {

QString recordedName(TdmZeze &dm, const QString &empNo)
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon")},
                 QStringLiteral("select EmpName from SaWon where EmpNo = ?"), {empNo});
    if (!q.next())
        throw DataValueError(QStringLiteral("사원번호 %1인 사원이 인사기록에 없습니다.")
                                 .arg(empNo.trimmed()));
    return q.text(0);
}

QList<EmployeeEntry> named(TdmZeze &dm, const QString &name)
{
    return read(dm, kSelect + QStringLiteral(" where s.EmpName = ? order by s.EmpNo"), {name});
}

QList<EmployeeEntry> list(TdmZeze &dm, bool currentOnly, EmployeeOrder order,
                          const QString &today)
{
    QString sql = kSelect;
    QVariantList binds;
    if (currentOnly) {
        sql += QStringLiteral(" where ") + inServiceSql(QStringLiteral("s."));
        // The in-service condition has two places for the day, so it is bound twice.
        binds << today << today;
    }
    switch (order) {
    case EmployeeOrder::ByName:
        // The number settles the order of employees with the same name.
        sql += QStringLiteral(" order by s.EmpName, s.EmpNo");
        break;
    case EmployeeOrder::ByNumber:
        sql += QStringLiteral(" order by s.EmpNo");
        break;
    case EmployeeOrder::Table:
        sql += QStringLiteral(" order by s.rowid");
        break;
    }
    return read(dm, sql, binds);
}

int find(const QList<EmployeeEntry> &rows, const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return -1;
    // "0012" starts with code 48 and is compared with the numbers, while a name starting with "김"
    // (code 44608) is compared with the names. The blank check above guarantees that there is a
    // first character.
    const bool byNumber = t.at(0).unicode() <= 126;
    for (int i = 0; i < rows.size(); ++i) {
        if ((byNumber ? rows[i].EmpNo : rows[i].EmpName) == t)
            return i;
    }
    return -1;
}

}  // namespace EmployeeLookup
