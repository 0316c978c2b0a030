#include "payroll/AdvanceStore.h"

#include "data/TdmZeze.h"
#include "personnel/EmployeeLookup.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kSelect =
    QStringLiteral("select rowid, GabulDate, EmpNo, EmpName, GabulKeum, Bigo from GaBul ");

QList<AdvanceRow> readRows(QSqlQuery &q)
{
    QList<AdvanceRow> rows;
    while (q.next())
        rows << AdvanceRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(),   Money::fromSql(q.value(4)),
                           q.value(5).toString()};
    return rows;
}

QString orEmpty(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

}  // namespace

QList<AdvanceRow> AdvanceStore::rows() const
{
    QSqlQuery q = dm_.qryOpen(kSelect + QStringLiteral("order by GabulDate, EmpNo, rowid"));
    return readRows(q);
}

std::optional<AdvanceRow> AdvanceStore::find(const QString &date, const QString &empNo) const
{
    QSqlQuery q = dm_.qryOpen(
        kSelect + QStringLiteral("where GabulDate = ? and EmpNo = ? order by rowid limit 1"),
        {date, empNo});
    const QList<AdvanceRow> found = readRows(q);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

qint64 AdvanceStore::save(const AdvanceRow &row)
{
    TransactionGuard tx(dm_);
    const QString name = EmployeeLookup::recordedName(dm_, row.EmpNo);
    qint64 id = 0;
    if (const auto existing = find(row.GabulDate, row.EmpNo)) {
        id = existing->id;
        dm_.qryExec(QStringLiteral("update GaBul set EmpName = ?, GabulKeum = ?, Bigo = ? "
                                   "where rowid = ?"),
                    {orEmpty(name), row.GabulKeum.toSql(), orEmpty(row.Bigo), id});
    } else {
        id = dm_.insertReturningId(QStringLiteral("insert into GaBul (GabulDate, EmpNo, EmpName, "
                                                  "GabulKeum, Bigo) values (?, ?, ?, ?, ?)"),
                                   {row.GabulDate, row.EmpNo, orEmpty(name),
                                    row.GabulKeum.toSql(), orEmpty(row.Bigo)});
    }
    tx.commit();
    return id;
}

void AdvanceStore::remove(qint64 id)
{
    TransactionGuard tx(dm_);
    dm_.qryExec(QStringLiteral("delete from GaBul where rowid = ?"), {id});
    tx.commit();
}

int firstAdvanceOn(const QList<AdvanceRow> &rows, const QString &date)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].GabulDate == date)
            return i;
    return -1;
}

int advanceIndex(const QList<AdvanceRow> &rows, qint64 id)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].id == id)
            return i;
    return -1;
}
