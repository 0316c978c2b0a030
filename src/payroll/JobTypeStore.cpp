/*
 * Reads, saves and resets rows of the JikJong table over the connection and caches of a TdmZeze.
 * Saving builds a list of columns and a list of values side by side, where position alone decides
 * which value reaches which column, and sends them as an update or, when no row was changed, as an
 * insert. Resetting is one update with fixed values.
 */
#include "payroll/JobTypeStore.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "data/ItemFlags.h"
#include "payroll/PayTypes.h"

#include <QStringList>
#include <QVariant>

namespace {

// "A = ?, B = ?, ..." for an update of these columns.
QString assignments(const QStringList &columns)
{
    QStringList sets;
    for (const QString &c : columns)
        sets << c + QStringLiteral(" = ?");
    return sets.join(QStringLiteral(", "));
}

// Qt binds a null QString as SQL NULL, so a null text is turned into an empty one before it is
// bound.
QString text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

}  // namespace

JobTypeStore::JobTypeStore(TdmZeze &dm) : dm_(dm) {}

QList<JobTypeRow> JobTypeStore::rows() const
{
    QList<JobTypeRow> result;
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("JikJong")},
                 QStringLiteral("select JikNo, JikName, PayType, Bonus, HoStart, HoEnd from JikJong "
                                "order by JikNo"),
                 {}, {QStringLiteral("JikNo"), QStringLiteral("JikName")});
    while (q.next())
        result.append({q.text(0), q.text(1), q.text(2), q.won(3), q.text(4), q.text(5)});
    return result;
}

void JobTypeStore::save(const QString &rowJikNo, const JobTypeEntry &entry)
{
    QStringList columns{QStringLiteral("JikNo"), QStringLiteral("JikName"),
                        QStringLiteral("PayType"), QStringLiteral("Bonus")};
    QVariantList values{text(entry.JikNo), text(entry.JikName), payTypeCode(entry.payTypeIndex),
                        entry.Bonus.toSql()};
    appendItemFlags(dm_.caches().AllowanceCache, entry.allowances, UnlistedItems::WriteZero,
                    columns, values);
    appendItemFlags(dm_.caches().DeductionCache, entry.deductions, UnlistedItems::WriteZero,
                    columns, values);
    columns << QStringLiteral("HoStart") << QStringLiteral("HoEnd");
    values << text(entry.HoStart) << text(entry.HoEnd);

    TransactionGuard tx(dm_);
    int changed = 0;
    if (!rowJikNo.isEmpty()) {
        // The old code is bound last, for the where clause, while entry.JikNo is among the
        // assignments; this is how a row can change its own code.
        changed = dm_.qryExec(
            QStringLiteral("update JikJong set %1 where JikNo = ?").arg(assignments(columns)),
            values + QVariantList{rowJikNo});
    }
    // Reached with 0 both when rowJikNo is empty, as the update is then skipped, and when no row
    // has that code.
    if (changed == 0) {
        const QString marks =
            QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
        dm_.qryExec(QStringLiteral("insert into JikJong (%1) values (%2)")
                        .arg(columns.join(QStringLiteral(", ")), marks),
                    values);
    }
    tx.commit();
}

void JobTypeStore::clear(const QString &rowJikNo)
{
    const QString empty = QStringLiteral("");
    QStringList columns{QStringLiteral("JikName"), QStringLiteral("PayType"),
                        QStringLiteral("Bonus"),   QStringLiteral("HoStart"),
                        QStringLiteral("HoEnd"),   QStringLiteral("Bigo")};
    QVariantList values{empty, payTypeCode(0), Money().toSql(), empty, empty, QVariant()};
    // Zero-padded to two digits: i = 3 gives N03.
    for (int i = 1; i <= 20; ++i)
        columns << QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 10; ++i)
        columns << QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0'));
    // The six columns named above have their own values; the 20 N and 10 G columns bring the names
    // to 36, so 30 zeros are added here. A further column with another value must go in before the
    // loops, at the same position in both lists.
    while (values.size() < columns.size())
        values << QStringLiteral("0");

    dm_.qryExec(QStringLiteral("update JikJong set %1 where JikNo = ?").arg(assignments(columns)),
                values + QVariantList{rowJikNo});
}
