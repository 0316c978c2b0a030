/*
 * Keeps the personnel codes of all groups in one table, where a row is found by group and code
 * together. Each read or edit therefore names its group, and the same code may stand in several
 * groups. Edits run in a transaction that is committed only after their statements succeed.
 */
#include "codes/InsaCodeStore.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QVariant>

InsaCodeStore::InsaCodeStore(TdmZeze &dm) : dm_(dm) {}

// Tab 0 gives "01" and tab 7 gives "08"; the fixed zero suits one-digit groups only.
QString InsaCodeStore::groupOfTab(int index)
{
    return QStringLiteral("0%1").arg(index + 1);
}

QList<CodeRow> InsaCodeStore::rows(const QString &gubn) const
{
    QList<CodeRow> result;
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("INSACODE")},
                 QStringLiteral("select code, name from INSACODE where gubn = ? order by gubn, code"),
                 {gubn}, {QStringLiteral("code")});
    while (q.next())
        result.append({q.text(0), q.text(1)});
    return result;
}

std::optional<QString> InsaCodeStore::nameOf(const QString &gubn, const QString &code) const
{
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("INSACODE")},
                 QStringLiteral("select name from INSACODE where gubn = ? and code = ?"), {gubn, code});
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

bool InsaCodeStore::canSave(const QString &code, const QString &name)
{
    return !code.trimmed().isEmpty() && !name.trimmed().isEmpty();
}

void InsaCodeStore::save(const QString &gubn, const QString &typedCode, const QString &typedName)
{
    // Returns without a word, so a caller that wants to tell the user asks canSave first.
    if (!canSave(typedCode, typedName))
        return;
    const QString code = typedCode.trimmed();
    const QString name = typedName.trimmed();
    TransactionGuard tx(dm_);
    // Matches on the trimmed code, so typing " 3 " renames row "3"; no updated row means it must
    // be added.
    const bool renamed =
        dm_.qryExec(QStringLiteral("update INSACODE set name = ? where gubn = ? and code = ?"),
                    {name, gubn, code}) > 0;
    if (!renamed) {
        dm_.qryExec(QStringLiteral("insert into INSACODE (gubn, code, name) values (?, ?, ?)"),
                    {gubn, code, name});
    }
    tx.commit();
}

// Uses the code exactly as given, without save's trimming, so pass it as rows returned it.
void InsaCodeStore::remove(const QString &gubn, const QString &code)
{
    TransactionGuard tx(dm_);
    dm_.qryExec(QStringLiteral("delete from INSACODE where gubn = ? and code = ?"),
                {gubn, code});
    tx.commit();
}
