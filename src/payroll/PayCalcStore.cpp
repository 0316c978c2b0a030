/*
 * Stores how each pay amount was worked out and reads it back. An employee's month is one
 * PayCalcMonth row, with the pay date and the minutes of extra work, and one PayCalc row per item.
 * A run adds its rows through the batching writer and must call finish() before it commits; single
 * items can be replaced or removed afterwards. Reading fetches the month rows first and then
 * merges the item rows into them by employee number, so the month row decides whether an employee
 * has an explanation at all.
 */
#include "payroll/PayCalcStore.h"

#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <algorithm>
#include <limits>

namespace {

// The order is a contract: itemValues lists its values in this order and itemOf reads the cells by
// these positions, from PayMonth at 0 to Amount at 26. A column added or moved here must change in
// both.
const QStringList kItemColumns = {
    "PayMonth", "EmpNo",   "Code",    "Name",    "Method",  "Unit",    "UnitMoney",
    "Rate",     "Rate2",   "Days",    "OfDays",  "MinTime", "ExtTime", "NigTime",
    "HolTime",  "HETime",  "HNTime",  "ExtRate", "NigRate", "HolRate", "HERate",
    "HNRate",   "Income",  "PreTax",  "MonthNum", "FamNo",  "Amount"};
// Read by position in readMonthRows: EmpNo is 1, PayDate 2 and the five minute counts 3 to 7.
// PayCalcWriter::add appends its values in the same order.
const QStringList kMonthColumns = {"PayMonth", "EmpNo",  "PayDate", "ExtTime",
                                   "NigTime",  "HolTime", "HETime", "HNTime"};
const QStringList kKindColumns = {"ExtTime", "NigTime", "HolTime", "HETime", "HNTime"};

// Gives one placeholder per column, so two columns A and B end in "(A, B) values (?, ?)".
QString insertSql(const QString &table, const QStringList &columns)
{
    return QStringLiteral("insert into ") + table + QStringLiteral(" (")
           + columns.join(QStringLiteral(", ")) + QStringLiteral(") values (")
           + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
           + QLatin1Char(')');
}

QVariantList itemValues(const QString &payMonth, const QString &empNo, const ItemCalc &c)
{
    QVariantList v{payMonth, empNo, c.code, c.name, methodName(c.method), unitName(c.unit),
                   c.unitAmount.toSql(), c.rate.toString(), c.rate2.toString(), c.days,
                   c.ofDays, c.missedMinutes};
    // A kind of extra work the item is not linked to is stored as NULL, which keeps it apart from
    // a linked kind with 0 minutes. itemOf turns NULL back into kNotLinked.
    for (int m : c.minutes)
        v << (m == ItemCalc::kNotLinked ? QVariant() : QVariant(m));
    for (int p : c.percents)
        v << p;
    v << c.income.toSql() << c.preTax.toSql() << c.months << c.famNo << c.amount.toSql();
    return v;
}

// The month's lines of each employee, with their minutes of extra work.
QList<StoredCalcs> readMonthRows(TdmZeze &dm, const QString &range,
                                 const QVariantList &binds)
{
    QList<StoredCalcs> out;
    StoredRows m(dm.ZezeConn(), {QStringLiteral("PayCalcMonth")},
                 QStringLiteral("select ") + kMonthColumns.join(QStringLiteral(", "))
                     + QStringLiteral(" from PayCalcMonth where PayMonth = ?") + range
                     + QStringLiteral(" order by EmpNo"),
                 binds, {QStringLiteral("PayMonth"), QStringLiteral("EmpNo")});
    while (m.next()) {
        StoredCalcs s;
        s.empNo = m.text(1);
        // As stored: the explanation shows the pay date the run was given.
        s.payDate = m.text(2);
        for (int k = 0; k < kExtraKinds; ++k)
            s.minutes[k] = int(m.count(3 + k));
        out << s;
    }
    return out;
}

// A line's cell the reader cannot refuse by its column's kind (a method's name, a rate kept as
// its exact text): refused here in the reader's words.
[[noreturn]] void refuseCell(const StoredRows &q, int c, const QString &reason)
{
    const QString stored = q.text(c);
    throw DataValueError(QStringLiteral("%1: '%2'은(는) %3").arg(q.placeOf(c), stored, reason));
}

// A blank cell gives a default Decimal; other text must parse or the read stops with
// DataValueError. Rates are written with toString and parsed here, without passing through a
// floating-point number.
Decimal storedRate(const StoredRows &q, int c)
{
    const QString text = q.text(c);
    if (text.trimmed().isEmpty())
        return {};
    const auto d = Decimal::parse(text);
    if (!d)
        refuseCell(q, c, QStringLiteral("숫자가 아닙니다."));
    return *d;
}

ItemCalc itemOf(const StoredRows &q)
{
    ItemCalc c;
    c.code = q.text(2);
    c.name = q.text(3);
    const auto method = methodOf(q.text(4));
    if (!method)
        refuseCell(q, 4, QStringLiteral("알 수 없는 계산 방법입니다."));
    const auto unit = unitOf(q.text(5));
    if (!unit)
        refuseCell(q, 5, QStringLiteral("알 수 없는 계산 방법입니다."));
    // refuseCell throws, so both optionals hold a value from here on.
    c.method = *method;
    c.unit = *unit;
    c.unitAmount = q.won(6);
    c.rate = storedRate(q, 7);
    c.rate2 = storedRate(q, 8);
    c.days = int(q.count(9));
    c.ofDays = int(q.count(10));
    c.missedMinutes = int(q.count(11));
    // Each kind has its minutes and its percentage five columns apart: for k = 2 these are cells
    // 14 (HolTime) and 19 (HolRate).
    for (int k = 0; k < kExtraKinds; ++k) {
        c.minutes[k] = q.isNull(12 + k) ? ItemCalc::kNotLinked : int(q.count(12 + k));
        c.percents[k] = int(q.count(17 + k));
    }
    c.income = q.won(22);
    c.preTax = q.won(23);
    c.months = int(q.count(24));
    c.famNo = int(q.count(25));
    c.amount = q.won(26);
    return c;
}

}  // namespace

PayCalcWriter::PayCalcWriter(TdmZeze &dm, const QString &payDate)
    : PayCalcWriter(dm, payDate, rowsPerStatementFor(dm.ZezeConn()))
{
}

PayCalcWriter::PayCalcWriter(TdmZeze &dm, const QString &payDate, int linesPerStatement)
    : payDate_(payDate),
      month_(dm.ZezeConn(), QStringLiteral("PayCalcMonth"), kMonthColumns, linesPerStatement),
      item_(dm.ZezeConn(), QStringLiteral("PayCalc"), kItemColumns, linesPerStatement)
{
}

// Puts one line in the month batch and one per calculation in the item batch. The two batches fill
// at different rates, so the tables are sure to match only after finish().
void PayCalcWriter::add(const PayRow &row)
{
    QVariantList month{row.PayMonth, row.EmpNo, payDate_};
    for (int m : row.extraMinutes)
        month << m;
    month_.add(month);
    for (const ItemCalc &c : row.calcs)
        item_.add(itemValues(row.PayMonth, row.EmpNo, c));
}

void PayCalcWriter::finish()
{
    month_.flush();
    item_.flush();
}

void deletePayCalcs(TdmZeze &dm, const QString &payMonth)
{
    dm.qryExec(QStringLiteral("delete from PayCalc where PayMonth = ?"), {payMonth});
    dm.qryExec(QStringLiteral("delete from PayCalcMonth where PayMonth = ?"), {payMonth});
}

void deletePayCalcsOf(TdmZeze &dm, const QString &payMonth, const QString &empNo)
{
    dm.qryExec(QStringLiteral("delete from PayCalc where PayMonth = ? and EmpNo = ?"),
               {payMonth, empNo});
    dm.qryExec(QStringLiteral("delete from PayCalcMonth where PayMonth = ? and EmpNo = ?"),
               {payMonth, empNo});
}

// Looks at the month row alone, so an employee whose item lines have all been removed still counts
// as having calculations.
bool hasPayCalcs(TdmZeze &dm, const QString &payMonth, const QString &empNo)
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("PayCalcMonth")},
                 QStringLiteral("select 1 from PayCalcMonth where PayMonth = ? and EmpNo = ?"),
                 {payMonth, empNo});
    return q.next();
}

// Leaves the month row in place, so the employee's other lines stay readable.
void removeItemCalc(TdmZeze &dm, const QString &payMonth, const QString &empNo,
                    const QString &code)
{
    dm.qryExec(QStringLiteral("delete from PayCalc where PayMonth = ? and EmpNo = ? and Code = ?"),
               {payMonth, empNo, code});
}

void replaceItemCalc(TdmZeze &dm, const QString &payMonth, const QString &empNo,
                     const ItemCalc &calc)
{
    // Delete, then insert: one form for both engines (the server has no "insert or replace").
    // The caller's transaction keeps the two together.
    removeItemCalc(dm, payMonth, empNo, calc.code);
    // Uses the same columns and values as the writer, so a replaced line reads back like one from
    // the run.
    dm.qryExec(insertSql(QStringLiteral("PayCalc"), kItemColumns),
               itemValues(payMonth, empNo, calc));
}

QList<StoredCalcs> readPayCalcs(TdmZeze &dm, const QString &payMonth, const QString &fromEmpNo,
                                const QString &toEmpNo)
{
    // The condition and its binds grow together and serve both queries, so both cover the same
    // employees. With fromEmpNo "0010" and no upper bound, the condition is " and EmpNo >= ?" and
    // the binds are the month and "0010".
    QString range;
    QVariantList binds{payMonth};
    if (!fromEmpNo.isEmpty()) {
        range += QStringLiteral(" and EmpNo >= ?");
        binds << fromEmpNo;
    }
    if (!toEmpNo.isEmpty()) {
        range += QStringLiteral(" and EmpNo <= ?");
        binds << toEmpNo;
    }
    QList<StoredCalcs> out = readMonthRows(dm, range, binds);

    StoredRows q(dm.ZezeConn(), {QStringLiteral("PayCalc")},
                 QStringLiteral("select ") + kItemColumns.join(QStringLiteral(", "))
                     + QStringLiteral(" from PayCalc where PayMonth = ?") + range
                     + QStringLiteral(" order by EmpNo, Code"),
                 binds, {QStringLiteral("PayMonth"), QStringLiteral("EmpNo"), QStringLiteral("Code")});
    // Merges in one pass: at only moves forward, which relies on both queries returning employees
    // in the order that QString's < gives. With month rows for 001 and 003, a line of 002 moves at
    // to 003 and is skipped, and the lines of 003 then still find their row.
    int at = 0;
    while (q.next()) {
        const QString empNo = q.text(1);
        while (at < out.size() && out[at].empNo < empNo)
            ++at;
        // Lines without their month row belong to no kept explanation (the month row is
        // written first and removed with them); such an employee counts as having none.
        if (at >= out.size() || out[at].empNo != empNo)
            continue;
        out[at].items << itemOf(q);
    }
    // The query sorted the lines by Code; the stable sort keeps that order among lines with an
    // equal calcOrder.
    for (StoredCalcs &s : out)
        std::stable_sort(s.items.begin(), s.items.end(), [](const ItemCalc &a, const ItemCalc &b) {
            return calcOrder(a.code) < calcOrder(b.code);
        });
    return out;
}
