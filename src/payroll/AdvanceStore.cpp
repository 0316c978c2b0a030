/*
 * Keeps the advances in the GaBul table and finds them again in lists already read. Reads share
 * one column list and one row reader, while save and remove each run in a transaction of their own
 * that takes effect only at commit. The two functions at the end search a loaded list without
 * touching the database.
 */
#include "payroll/AdvanceStore.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "personnel/EmployeeLookup.h"

#include <QVariant>

namespace {

// The column order is fixed by readRows, which reads by position: 0 is the rowid, 4 the amount, 5
// the Bigo text.
const QString kSelect =
    QStringLiteral("select rowid, GabulDate, EmpNo, EmpName, GabulKeum, Bigo from GaBul ");

// The date stays as stored: the advance window shows it for the operator to correct.
QList<AdvanceRow> readRows(TdmZeze &dm, const QString &sql, const QVariantList &binds = {})
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("GaBul")}, sql, binds,
                 {QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("GabulDate")});
    QList<AdvanceRow> rows;
    while (q.next())
        rows << AdvanceRow{q.count(0), q.text(1), q.text(2), q.text(3), q.won(4), q.text(5)};
    return rows;
}

// Qt binds a null QString as SQL NULL, so it is turned into an empty text before it is stored.
QString orEmpty(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

}  // namespace

QList<AdvanceRow> AdvanceStore::rows() const
{
    return readRows(dm_, kSelect + QStringLiteral("order by GabulDate, EmpNo, rowid"));
}

// Should old data hold two rows for the date and employee, the one with the lowest rowid is taken,
// so save changes that one and leaves the other.
std::optional<AdvanceRow> AdvanceStore::find(const QString &date, const QString &empNo) const
{
    const QList<AdvanceRow> found = readRows(
        dm_, kSelect + QStringLiteral("where GabulDate = ? and EmpNo = ? order by rowid limit 1"),
        {date, empNo});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

qint64 AdvanceStore::save(const AdvanceRow &row)
{
    TransactionGuard tx(dm_);
    // Looked up before anything is written, so a refused employee number ends the save with no row
    // touched.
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

// Compares the date as text. In the order rows() gives, the match is the lowest EmpNo of that
// date.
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
