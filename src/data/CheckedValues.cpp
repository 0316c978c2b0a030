/*
 * Wraps the cell readers for callers that have no column rule at hand. Each function builds a rule
 * where one is needed and runs the reader inside a common helper, which catches the bare refusal
 * and throws a DataValueError naming row, caption and value.
 */
#include "data/CheckedValues.h"

#include "data/CellValues.h"
#include "data/DataValueError.h"

namespace {

[[noreturn]] void refuse(const QString &row, const QString &caption, const QVariant &value,
                         const QString &problem)
{
    throw DataValueError(
        QStringLiteral("%1: %2 '%3'은(는) %4").arg(row, caption, value.toString(), problem));
}

}  // namespace

QString employeeRow(const QString &empNo, const QString &empName)
{
    return QStringLiteral("사원 %1 %2").arg(empNo.trimmed(), empName.trimmed());
}

namespace {

// A cell check of CellValues with the refusal named by row and caption.
template <typename Read>
auto named(const QVariant &value, const QString &row, const QString &caption, Read read)
{
    try {
        return read();
    } catch (const CellRefusal &r) {
        // NULL is read as 0, so the message shows '0' rather than empty quotes, for instance when
        // a count must be at least 1.
        refuse(row, caption, value.isNull() ? QVariant(QStringLiteral("0")) : value, r.reason);
    }
}

// Lets amounts and rates below 0 through; the sign is left to the caller to judge.
ColumnRule anySign(CellKind kind)
{
    ColumnRule r;
    r.kind = kind;
    r.mayBeNegative = true;
    return r;
}

}  // namespace

Money checkedMoney(const QVariant &value, const QString &row, const QString &caption)
{
    return named(value, row, caption, [&] { return cellWon(anySign(CellKind::Won), value); });
}

int checkedCount(const QVariant &value, const QString &row, const QString &caption, int lo, int hi)
{
    ColumnRule rule;
    rule.kind = CellKind::Count;
    rule.lo = lo;
    rule.hi = hi;
    // The count has passed lo..hi, both of them int, so narrowing from qint64 loses nothing.
    return int(named(value, row, caption, [&] { return cellCount(rule, value); }));
}

Decimal checkedDecimal(const QVariant &value, const QString &row, const QString &caption)
{
    return named(value, row, caption, [&] { return cellRate(anySign(CellKind::Rate), value); });
}

QString checkedDate(const QString &text, const QString &row, const QString &caption)
{
    return named(text, row, caption, [&] { return cellDate(text); });
}
