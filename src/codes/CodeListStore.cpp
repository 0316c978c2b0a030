/*
 * Reads and edits a two-column code list whose table and column names come from a CodeListTable,
 * so one set of statements serves both departments and positions. Those names are put into the SQL
 * text, as placeholders can stand only for values, while codes and names typed by the user are
 * bound. A caller normalises the code and checks the entry before save, which does neither itself.
 */
#include "codes/CodeListStore.h"

#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QVariant>

CodeListTable CodeListTable::dept()
{
    return {QStringLiteral("Dept"), QStringLiteral("DeptNo"), QStringLiteral("DeptName"),
            QStringLiteral("부서코드를 입력하세요."), QStringLiteral("부서명을 입력하세요.")};
}

CodeListTable CodeListTable::posi()
{
    return {QStringLiteral("Posi"), QStringLiteral("PosiNo"), QStringLiteral("PosiName"),
            QStringLiteral("직급코드를 입력하세요."), QStringLiteral("직급명을 입력하세요.")};
}

// Only a single character is padded: " 1 " becomes "01", while "" stays empty and "123" is
// unchanged.
QString normaliseCode(const QString &typed)
{
    const QString code = typed.trimmed();
    return code.size() == 1 ? QLatin1Char('0') + code : code;
}

// The code is tested first, so an entry with both fields blank reports NoCode.
CodeCheck checkCodeEntry(const QString &code, const QString &name)
{
    if (code.trimmed().isEmpty())
        return CodeCheck::NoCode;
    if (name.trimmed().isEmpty())
        return CodeCheck::NoName;
    return CodeCheck::Ok;
}

CodeListStore::CodeListStore(TdmZeze &dm, CodeListTable table) : dm_(dm), table_(std::move(table))
{
}

QList<CodeRow> CodeListStore::rows() const
{
    QList<CodeRow> result;
    StoredRows q(dm_.ZezeConn(), {table_.table},
                 QStringLiteral("select %1, %2 from %3 order by %1")
                     .arg(table_.codeColumn, table_.nameColumn, table_.table),
                 {}, {table_.codeColumn});
    while (q.next())
        result.append({q.text(0), q.text(1)});
    return result;
}

std::optional<QString> CodeListStore::nameOf(const QString &code) const
{
    StoredRows q(dm_.ZezeConn(), {table_.table},
                 QStringLiteral("select %1 from %2 where %3 = ?")
                     .arg(table_.nameColumn, table_.table, table_.codeColumn),
                 {code});
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

void CodeListStore::save(const QString &code, const QString &name)
{
    TransactionGuard tx(dm_);
    // An affected row count above zero tells that the code exists. Updating in place, instead of
    // deleting and inserting, is what preserves the row's other columns.
    const bool renamed =
        dm_.qryExec(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                        .arg(table_.table, table_.nameColumn, table_.codeColumn),
                    {name, code}) > 0;
    if (!renamed) {
        dm_.qryExec(QStringLiteral("insert into %1 (%2, %3) values (?, ?)")
                        .arg(table_.table, table_.codeColumn, table_.nameColumn),
                    {code, name});
    }
    tx.commit();
}

void CodeListStore::remove(const QString &code)
{
    TransactionGuard tx(dm_);
    dm_.qryExec(QStringLiteral("delete from %1 where %2 = ?").arg(table_.table, table_.codeColumn),
                {code});
    tx.commit();
}
