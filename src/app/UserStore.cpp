/*
 * Runs the statements on the user table and turns its rows into UserRow values. Logging in and
 * saving both start from find, and then write to the id as it is stored in the row found, which
 * may differ in blanks from the one typed. A login can therefore also write, when it replaces a
 * plain-text password by its hash. The deletions take effect only when their transaction guard is
 * committed.
 */
#include "app/UserStore.h"

#include "app/PasswordHash.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The positions 0 to 3 follow the column order of kColumns; change both together.
UserRow rowOf(const QSqlQuery &q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
            q.value(3).toString()};
}

const QString kColumns = QStringLiteral("select aId, aPass, aConfirm, Name from ZezePass");

}  // namespace

int UserStore::count() const
{
    QSqlQuery q = dm_.qryOpen(QStringLiteral("select count(*) from ZezePass"));
    return q.next() ? q.value(0).toInt() : 0;
}

std::optional<UserRow> UserStore::find(const QString &aId) const
{
    // Files written before ids were trimmed may hold "boss "; the exact id wins over such a row.
    const QString id = aId.trimmed();
    // The comparison in "order by" yields 1 for the exact id and 0 for one that matches only after
    // trimming, so desc puts the exact row first.
    QSqlQuery q = dm_.qryOpen(kColumns + QStringLiteral(" where aId = ? or trim(aId) = ? "
                                                        "order by aId = ? desc limit 1"),
                              {id, id, id});
    if (!q.next())
        return std::nullopt;
    return rowOf(q);
}

QList<UserRow> UserStore::ordinaryUsers() const
{
    // A null aConfirm needs its own test, because null <> 'Y' is not true in SQL and the row would
    // drop out.
    QSqlQuery q = dm_.qryOpen(
        kColumns + QStringLiteral(" where aConfirm is null or aConfirm <> 'Y' order by rowid"));
    QList<UserRow> rows;
    while (q.next())
        rows << rowOf(q);
    return rows;
}

std::optional<UserRow> UserStore::authenticate(const QString &id, const QString &typed)
{
    std::optional<UserRow> row = find(id);
    if (!row || !PasswordHash::verify(typed, row->aPass))
        return std::nullopt;
    if (!PasswordHash::isHashed(row->aPass)) {
        // Reached only after the typed text has matched. An empty hash means hashing failed, and
        // the plain entry then stays.
        const QString hashed = PasswordHash::hash(typed);
        // A failed upgrade does not refuse the login; the next login tries again.
        try {
            if (!hashed.isEmpty()) {
                storePassword(row->aId, hashed);
                row->aPass = hashed;
            }
        } catch (const DbError &) {
        }
    }
    return row;
}

void UserStore::save(const QString &typedId, const QString &aPass, const QString &name,
                     bool asAdministrator)
{
    // The login trims what is typed, so an id kept with blanks could never log in.
    const QString aId = typedId.trimmed();
    if (aId.isEmpty())
        throw DbError(QStringLiteral("empty user id"), QString());
    const std::optional<UserRow> existing = find(aId);
    if (!existing) {
        dm_.qryExec(QStringLiteral("insert into ZezePass (aId, aPass, aConfirm, Name) "
                                   "values (?, ?, ?, ?)"),
                    {aId, aPass, asAdministrator ? QStringLiteral("Y") : QStringLiteral("N"), name});
        return;
    }
    // An administrator's row saved as an ordinary user keeps its aConfirm, so such a save cannot
    // take the role away.
    QString confirm = QStringLiteral("N");
    if (asAdministrator)
        confirm = QStringLiteral("Y");
    else if (existing->isAdministrator())
        confirm = existing->aConfirm;
    // The old id selects the row and the trimmed one replaces it: "boss " becomes "boss".
    dm_.qryExec(QStringLiteral("update ZezePass set aId = ?, aPass = ?, aConfirm = ?, Name = ? "
                               "where aId = ?"),
                {aId, aPass, confirm, name, existing->aId});
}

void UserStore::storePassword(const QString &aId, const QString &aPass)
{
    dm_.qryExec(QStringLiteral("update ZezePass set aPass = ? where aId = ?"), {aPass, aId});
}

// The id is compared as given, without the trimming find does, so it has to be the stored aId.
bool UserStore::remove(const QString &aId)
{
    TransactionGuard tx(dm_);
    const int deleted =
        dm_.qryExec(QStringLiteral("delete from ZezePass where aId = ?"), {aId});
    tx.commit();
    return deleted > 0;
}

void UserStore::clearAll()
{
    TransactionGuard tx(dm_);
    dm_.qryExec(QStringLiteral("Delete From ZezePass"));
    tx.commit();
}
