/*
 * Resets and switches columns of SuDang and looks up single values for the windows, all on the
 * connection TdmZeze holds open. Reads go through StoredRows and take what they need from the
 * first row or two; changes go through qryExec. No method here begins a transaction, so a change
 * belongs to the one the caller has open, or stands on its own when there is none. The code caches
 * are neither read nor refreshed here: after a change to SuDang they keep the old entries until
 * ReGetSuGong runs.
 */
#include "data/DbError.h"
#include "data/SqlEngine.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <stdexcept>

namespace {

// A table or column name chosen by the calling code, for the statement text.
QString ident(const QString &name)
{
    // A bound parameter can stand only for a value, so names have to go into the statement text.
    return sqlName(name);
}

// Without an order in the SQL, the engine decides which of several matching rows comes first. A
// missing row and an empty cell both give "".
QString firstText(const QSqlDatabase &db, const QString &table, const QString &sql,
                  const QVariantList &binds = {})
{
    StoredRows rows(db, {table}, sql, binds);
    return rows.next() ? rows.text(0) : QString();
}

// The value of the only row; "" when there is none or more than one.
QString onlyText(const QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    StoredRows rows(db, {QStringLiteral("INSACODE")}, sql, binds);
    if (!rows.next())
        return {};
    // Copied before the second next(), which moves off this row. If two codes in a group share a
    // name, that call succeeds and the answer is "" rather than an arbitrary one of them.
    const QString value = rows.text(0);
    return rows.next() ? QString() : value;
}

} // namespace

void TdmZeze::initTblSuGong(const QString &SuGongNo)
{
    // The prefix decides the list ReGetSuGong puts the slot in: "G03" or "g03" gets Gubun "2", a
    // deduction, and "N01" gets "1", an allowance.
    const bool deduction = SuGongNo.startsWith(QLatin1Char('g'), Qt::CaseInsensitive);
    const std::pair<const char *, QVariant> reset[] = {
        {"SuGongName", QStringLiteral("")}, {"GuType", QStringLiteral("1")}, {"Tong", QStringLiteral("0")},
        {"vMoney", 0},     {"WorkDay", 0}, {"MinDay1", 0}, {"MinDay2", 0}, {"MinDay3", 0},
        {"MinTime", 0},    {"ExtTime", 0}, {"NigTime", 0}, {"HolTime", 0}, {"HETime", 0},
        {"HNTime", 0},     {"Rate1", 100}, {"Money1", 0},  {"GuTax", QStringLiteral("1")},
        {"TaxHando", 0},   {"ynGoYong", 0}, {"ynHour", 0},
        {"Gubun", deduction ? QStringLiteral("2") : QStringLiteral("1")},
    };
    QStringList sets;
    QVariantList binds;
    for (const auto &[column, value] : reset) {
        sets << QLatin1String(column) + QStringLiteral(" = ?");
        binds << value;
    }
    // Placeholders are filled in order, so the key comes last, after the 21 column values.
    binds << SuGongNo;
    qryExec(QStringLiteral("update SuDang set ") + sets.join(QStringLiteral(", ")) +
                QStringLiteral(" where SuGongNo = ?"),
            binds);
}

void TdmZeze::UpdateBoolean(const QString &SuGongNo, int which, bool value)
{
    // The number becomes part of the column name (2 gives MinDay2), so it is checked before the
    // SQL is built. The exception is not a DbError, and handlers for that do not catch it.
    if (which < 1 || which > 3)
        throw std::out_of_range("UpdateBoolean: which is 1, 2 or 3");
    qryExec(QStringLiteral("update SuDang set MinDay%1 = ? where SuGongNo = ?").arg(which),
            {value ? 1 : 0, SuGongNo});
}

void TdmZeze::InitField0(const QString &table, const QString &field)
{
    qryExec(QStringLiteral("update %1 set %2 = ?").arg(ident(table), ident(field)),
            {QStringLiteral("0")});
}

Money TdmZeze::forceSu(const QString &EmpNo, const QString &Code)
{
    StoredRows rows(ZezeConn(), {QStringLiteral("Force")},
                    QStringLiteral("select EmpNo, Code, Keum from Force where EmpNo = ? and Code = ?"),
                    {EmpNo, Code}, {QStringLiteral("EmpNo"), QStringLiteral("Code")});
    // Columns count from 0, so 2 is Keum.
    return rows.next() ? rows.won(2) : Money();
}

QString TdmZeze::ReturnNames(const QString &table, const QString &field, QStringList &list,
                             const QString &orderBy)
{
    list.clear();
    const QString failed = table + QStringLiteral(" 사용중 에러발생");
    try {
        QString sql = QStringLiteral("select %1 from %2").arg(ident(field), ident(table));
        // Goes in as written, not through ident, so it can name several columns or a direction.
        if (!orderBy.trimmed().isEmpty())
            sql += QStringLiteral(" order by ") + orderBy;
        StoredRows rows(ZezeConn(), {table}, sql);
        while (rows.next())
            list << rows.text(0);
    } catch (const DbError &) {
        // The caller shows this sentence; the engine's cause is not the operator's to read.
        return failed;
    }
    return {};
}

QString TdmZeze::getComName(const QString &expr)
{
    return firstText(ZezeConn(), QStringLiteral("Com"),
                     QStringLiteral("select %1 as Result from Com").arg(ident(expr)));
}

QString TdmZeze::codeToName(const QString &table, const QString &keyField,
                            const QString &keyValue, const QString &resultField)
{
    return firstText(ZezeConn(), table,
                     QStringLiteral("select %1 from %2 where %3 = ?")
                         .arg(ident(resultField), ident(table), ident(keyField)),
                     {keyValue});
}

QString TdmZeze::getZezeCode(const QString &gubn, const QString &name)
{
    return onlyText(ZezeConn(),
                    QStringLiteral("select code from INSACODE where gubn = ? and name = ?"),
                    {gubn, name});
}

QString TdmZeze::getZezeName(const QString &gubn, const QString &code)
{
    return onlyText(ZezeConn(),
                    QStringLiteral("select name from INSACODE where gubn = ? and code = ?"),
                    {gubn, code});
}

QString TdmZeze::JikNoToPayType(const QString &JikNo)
{
    // PayType is not among the columns ReGetJik loads, so it is read from the table each time.
    return codeToName(QStringLiteral("JikJong"), QStringLiteral("JikNo"), JikNo,
                      QStringLiteral("PayType"));
}

QString TdmZeze::getHobongName(const QString &HobongNo)
{
    return codeToName(QStringLiteral("HoBong"), QStringLiteral("HoBongNo"), HobongNo,
                      QStringLiteral("HoBongName"));
}
