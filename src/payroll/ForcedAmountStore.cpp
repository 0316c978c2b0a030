/*
 * Reads, writes and deletes the forced amounts, keyed by employee number and item code. Writes run
 * in a transaction that is committed as the last step, so an exception on the way skips the
 * commit.
 */
#include "payroll/ForcedAmountStore.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "personnel/EmployeeLookup.h"

#include <QVariant>

QList<ForcedRow> ForcedAmountStore::rows() const
{
    // Names come from subselects limited to one row, so a duplicate or absent name neither repeats
    // nor drops a forced amount.
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("Force"), QStringLiteral("SaWon"), QStringLiteral("SuDang")},
                 QStringLiteral(
                     "select f.EmpNo, f.Code, f.Keum, f.Bigo, "
                     "(select s.EmpName from SaWon s where s.EmpNo = f.EmpNo limit 1) as EmpName, "
                     "(select d.SuGongName from SuDang d where d.SuGongNo = f.Code limit 1) as SuGongName "
                     "from Force f order by f.EmpNo, f.Code"),
                 {}, {QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("Code")});
    QList<ForcedRow> result;
    // The select's column order must match the field order of ForcedRow, since both are filled by
    // position.
    while (q.next())
        result << ForcedRow{q.text(0), q.text(1), q.won(2), q.text(3), q.text(4), q.text(5)};
    return result;
}

QStringList ForcedAmountStore::itemNames() const
{
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("SuDang")},
                 QStringLiteral("select SugongName from Sudang where trim(SuGongName) <> '' "));
    QStringList names;
    while (q.next())
        names << q.text(0);
    return names;
}

QString ForcedAmountStore::codeOfName(const QString &name) const
{
    return dm_.codeToName(QStringLiteral("SuDang"), QStringLiteral("SuGongName"), name,
                          QStringLiteral("SuGongNo"));
}

void ForcedAmountStore::save(const QString &empNo, const QString &code, Money keum,
                             const QString &bigo)
{
    // A null QString would be bound as SQL NULL; the note is stored as empty text instead.
    const QString note = bigo.isNull() ? QStringLiteral("") : bigo;
    TransactionGuard tx(dm_);
    // Called for its exception only; the name it returns is not used.
    EmployeeLookup::recordedName(dm_, empNo);  // an employee the personnel record knows
    const int changed =
        dm_.qryExec(QStringLiteral("update Force set Keum = ?, Bigo = ? where EmpNo = ? and Code = ?"),
                    {keum.toSql(), note, empNo, code});
    // The insert runs only when the update reports no row, which keeps one row per key.
    if (changed == 0)
        dm_.qryExec(QStringLiteral("insert into Force (EmpNo, Code, Keum, Bigo) values (?, ?, ?, ?)"),
                    {empNo, code, keum.toSql(), note});
    tx.commit();
}

void ForcedAmountStore::remove(const QString &empNo, const QString &code)
{
    TransactionGuard tx(dm_);
    dm_.qryExec(QStringLiteral("delete from Force where EmpNo = ? and Code = ?"), {empNo, code});
    tx.commit();
}

// Compares both keys exactly, case included, and returns the first match.
int forcedIndex(const QList<ForcedRow> &rows, const QString &empNo, const QString &code)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].EmpNo == empNo && rows[i].Code == code)
            return i;
    return -1;
}
