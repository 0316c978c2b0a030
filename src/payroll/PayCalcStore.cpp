#include "payroll/PayCalcStore.h"

#include "data/CheckedValues.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"

#include <algorithm>
#include <limits>

namespace {

const QStringList kItemColumns = {
    "PayMonth", "EmpNo",   "Code",    "Name",    "Method",  "Unit",    "UnitMoney",
    "Rate",     "Rate2",   "Days",    "OfDays",  "MinTime", "ExtTime", "NigTime",
    "HolTime",  "HETime",  "HNTime",  "ExtRate", "NigRate", "HolRate", "HERate",
    "HNRate",   "Income",  "PreTax",  "MonthNum", "FamNo",  "Amount"};
const QStringList kMonthColumns = {"PayMonth", "EmpNo",  "PayDate", "ExtTime",
                                   "NigTime",  "HolTime", "HETime", "HNTime"};
const QStringList kKindColumns = {"ExtTime", "NigTime", "HolTime", "HETime", "HNTime"};
constexpr int kMaxMinutes = std::numeric_limits<int>::max();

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
    for (int m : c.minutes)
        v << (m == ItemCalc::kNotLinked ? QVariant() : QVariant(m));
    for (int p : c.percents)
        v << p;
    v << c.income.toSql() << c.preTax.toSql() << c.months << c.famNo << c.amount.toSql();
    return v;
}

// The month's lines of each employee, with their minutes of extra work.
QList<StoredCalcs> readMonthRows(TdmZeze &dm, const QString &payMonth, const QString &range,
                                 const QVariantList &binds)
{
    QList<StoredCalcs> out;
    QSqlQuery m = dm.qryOpen(QStringLiteral("select ") + kMonthColumns.join(QStringLiteral(", "))
                                 + QStringLiteral(" from PayCalcMonth where PayMonth = ?") + range
                                 + QStringLiteral(" order by EmpNo"),
                             binds);
    while (m.next()) {
        StoredCalcs s;
        s.empNo = m.value(1).toString();
        const QString who = QStringLiteral("%1 사원 %2").arg(payMonth, s.empNo);
        s.payDate = m.value(2).toString();
        for (int k = 0; k < kExtraKinds; ++k)
            s.minutes[k] = checkedCount(m.value(3 + k), who, kKindColumns[k], 0, kMaxMinutes);
        out << s;
    }
    return out;
}

ItemCalc itemOf(const QSqlQuery &q, const QString &who)
{
    ItemCalc c;
    c.code = q.value(2).toString();
    c.name = q.value(3).toString();
    const auto method = methodOf(q.value(4).toString());
    const auto unit = unitOf(q.value(5).toString());
    if (!method || !unit)
        throw DataValueError(who + QStringLiteral(": 계산 방법 '%1/%2'을(를) 알 수 없습니다.")
                                       .arg(q.value(4).toString(), q.value(5).toString()));
    c.method = *method;
    c.unit = *unit;
    c.unitAmount = checkedMoney(q.value(6), who, kItemColumns[6]);
    c.rate = checkedDecimal(q.value(7), who, kItemColumns[7]);
    c.rate2 = checkedDecimal(q.value(8), who, kItemColumns[8]);
    c.days = checkedCount(q.value(9), who, kItemColumns[9], -1, 100000);
    c.ofDays = checkedCount(q.value(10), who, kItemColumns[10], 0, 100000);
    c.missedMinutes = checkedCount(q.value(11), who, kItemColumns[11], 0, kMaxMinutes);
    for (int k = 0; k < kExtraKinds; ++k) {
        const QVariant v = q.value(12 + k);
        c.minutes[k] = v.isNull() ? ItemCalc::kNotLinked
                                  : checkedCount(v, who, kKindColumns[k], 0, kMaxMinutes);
        c.percents[k] = checkedCount(q.value(17 + k), who, kItemColumns[17 + k], 0, 100000);
    }
    c.income = checkedMoney(q.value(22), who, kItemColumns[22]);
    c.preTax = checkedMoney(q.value(23), who, kItemColumns[23]);
    c.months = checkedCount(q.value(24), who, kItemColumns[24], 0, 100);
    c.famNo = checkedCount(q.value(25), who, kItemColumns[25], 0, 99);
    c.amount = checkedMoney(q.value(26), who, kItemColumns[26]);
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

bool hasPayCalcs(TdmZeze &dm, const QString &payMonth, const QString &empNo)
{
    QSqlQuery q = dm.qryOpen(
        QStringLiteral("select 1 from PayCalcMonth where PayMonth = ? and EmpNo = ?"),
        {payMonth, empNo});
    return q.next();
}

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
    dm.qryExec(insertSql(QStringLiteral("PayCalc"), kItemColumns),
               itemValues(payMonth, empNo, calc));
}

QList<StoredCalcs> readPayCalcs(TdmZeze &dm, const QString &payMonth, const QString &fromEmpNo,
                                const QString &toEmpNo)
{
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
    QList<StoredCalcs> out = readMonthRows(dm, payMonth, range, binds);

    QSqlQuery q = dm.qryOpen(QStringLiteral("select ") + kItemColumns.join(QStringLiteral(", "))
                                 + QStringLiteral(" from PayCalc where PayMonth = ?") + range
                                 + QStringLiteral(" order by EmpNo, Code"),
                             binds);
    int at = 0;
    while (q.next()) {
        const QString empNo = q.value(1).toString();
        while (at < out.size() && out[at].empNo < empNo)
            ++at;
        // Lines without their month row belong to no kept explanation (the month row is
        // written first and removed with them); such an employee counts as having none.
        if (at >= out.size() || out[at].empNo != empNo)
            continue;
        const QString who = QStringLiteral("%1 사원 %2 %3").arg(payMonth, empNo, q.value(2).toString());
        out[at].items << itemOf(q, who);
    }
    for (StoredCalcs &s : out)
        std::stable_sort(s.items.begin(), s.items.end(), [](const ItemCalc &a, const ItemCalc &b) {
            return calcOrder(a.code) < calcOrder(b.code);
        });
    return out;
}
