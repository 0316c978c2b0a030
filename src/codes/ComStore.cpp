/*
 * Loads and stores the workplace's single row, with one column order as the link between the
 * record's fields and the SQL. columns, values and fromValues must list the same fourteen items in
 * the same order; a change to one alone would put texts under the wrong columns. read and save
 * both settle on the row with the lowest rowid.
 */
#include "codes/ComStore.h"

#include "data/SqlEngine.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QVariant>

const QStringList &ComRecord::columns()
{
    static const QStringList names = {
        QStringLiteral("상호"),       QStringLiteral("사업자등록번호"), QStringLiteral("법인번호"),
        QStringLiteral("대표"),       QStringLiteral("전화"),           QStringLiteral("팩스"),
        QStringLiteral("우편번호"),   QStringLiteral("주소1"),          QStringLiteral("주소2"),
        QStringLiteral("업태"),       QStringLiteral("종목"),           QStringLiteral("세무코드"),
        QStringLiteral("세무서명"),   QStringLiteral("세무계좌번호")};
    return names;
}

QStringList ComRecord::values() const
{
    return {SangHo, Num,   BeobIn,  Name,     Tel,      Fax,   Zip,
            Juso1,  Juso2, UbTae,   JongMok,  SeMuCode, SeMuName, SeMuNo};
}

// A list that is too short leaves the remaining fields empty, and items past the fourteenth are
// ignored.
ComRecord ComRecord::fromValues(const QStringList &v)
{
    const auto at = [&v](int i) { return i < v.size() ? v.at(i) : QString(); };
    return {at(0), at(1), at(2),  at(3),  at(4),  at(5),  at(6),
            at(7), at(8), at(9), at(10), at(11), at(12), at(13)};
}

namespace {

QString columnList()
{
    QStringList quoted;
    for (const QString &c : ComRecord::columns())
        quoted << sqlName(c);
    return quoted.join(QStringLiteral(", "));
}

// Empty texts are stored as '' rather than NULL.
QVariantList binds(const ComRecord &record)
{
    QVariantList out;
    // An unset QString is null and Qt would bind it as NULL; the literal is empty but not null.
    for (const QString &v : record.values())
        out << (v.isNull() ? QStringLiteral("") : v);
    return out;
}

}  // namespace

std::optional<ComRecord> ComStore::read() const
{
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("Com")},
                 QStringLiteral("select %1 from Com order by rowid limit 1").arg(columnList()));
    if (!q.next())
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < ComRecord::columns().size(); ++i)
        values << q.text(i);
    return ComRecord::fromValues(values);
}

void ComStore::save(const ComRecord &record)
{
    TransactionGuard tx(dm_);
    // min always yields one row, holding NULL when the table is empty, so the null test below is
    // what chooses between insert and update.
    QSqlQuery first = dm_.qryOpen(QStringLiteral("select min(rowid) from Com"));
    // raw read: the row number of the one row, kept as the engine gives it to bind it again
    const QVariant rowid = first.next() ? first.value(0) : QVariant();
    if (rowid.isNull()) {
        // One placeholder per column, matching the values that binds supplies.
        QStringList marks;
        for (int i = 0; i < ComRecord::columns().size(); ++i)
            marks << QStringLiteral("?");
        dm_.qryExec(QStringLiteral("insert into Com (%1) values (%2)")
                        .arg(columnList(), marks.join(QStringLiteral(", "))),
                    binds(record));
    } else {
        QStringList sets;
        for (const QString &c : ComRecord::columns())
            sets << sqlName(c) + QStringLiteral(" = ?");
        QVariantList values = binds(record);
        // The rowid goes last because its placeholder, in the where clause, follows the fourteen
        // in the set list.
        values << rowid;
        dm_.qryExec(QStringLiteral("update Com set %1 where rowid = ?")
                        .arg(sets.join(QStringLiteral(", "))),
                    values);
    }
    tx.commit();
}
