/*
 * Turns stored Pay rows into rows of the review grid and back: reviewSearch builds the select, the
 * recalc functions change a ReviewRow in memory, and postReviewRow or deleteReviewRow writes to
 * the database. The recalc functions hand their results on through the row's cells, so they have
 * to run in the order recalcReviewRow gives them. ReviewLookups supplies the employee and the tax
 * table they take. deleteReviewRow does not ask whether the month is closed; deleteRefusal has to
 * be asked before it.
 */
#include "payroll/PayReview.h"

#include "data/DbError.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"
#include "payroll/IncomeTax.h"
#include "payroll/PayCalcStore.h"
#include "payroll/PayRow.h"
#include "payroll/TaxTable.h"


const QString kClosedMonthDeleteRefusal =
    QStringLiteral("완결처리된 달이므로 삭제하실수 없습니다.");

namespace {

const QStringList kLeading = {"PayMonth", "EmpNo",    "EmpName",  "DeptName", "PosiName",
                              "PayType",  "WorkDay",  "Gibon",    "Bonus",    "TaxSo",
                              "PreTaxSo", "PreSo",    "MonthNum", "DestTaxSo", "TaxJu"};

const QHash<QString, QString> &labels()
{
    static const QHash<QString, QString> l = {
        {"PayMonth", "지급년월"},       {"EmpNo", "사원번호"},    {"EmpName", "사원이름"},
        {"DeptName", "부서명"},         {"PosiName", "직급명"},   {"WorkDay", "근무일수"},
        {"Gibon", "기본급"},            {"Bonus", "상여금"},      {"TaxSo", "소득세"},
        {"PreSo", "이전소득 합계"},     {"PreTaxSo", "이전소득세 합계"},
        {"MonthNum", "월수"},           {"TaxJu", "주민세"},      {"Gabul", "가불금액"},
        {"N", "지급합계"},              {"G", "공제합계"},        {"RealMoney", "차감지급액"},
        {"DestTaxSo", "현 소득"},       {"PayType", "PayType"}};
    return l;
}

Money money(const ReviewRow &row, const QString &column)
{
    return Money::fromSql(row.value(column));
}

int whole(const ReviewRow &row, const QString &column)
{
    return int(money(row, column).wholeWon());
}

bool linkedToAttendance(const AllowanceEntry &a)
{
    return a.ExtTime || a.NigTime || a.HolTime || a.HETime || a.HNTime;
}

}  // namespace

QStringList reviewColumns(const PayItemDefs &items)
{
    QStringList c = kLeading;
    for (const AllowanceEntry &a : items.allowances)
        c << a.code();
    c << QStringLiteral("N");
    for (const DeductionEntry &d : items.deductions)
        c << d.code();
    c << QStringLiteral("Gabul") << QStringLiteral("G") << QStringLiteral("RealMoney");
    return c;
}

QString reviewLabel(const QString &column, const PayItemDefs &items)
{
    // Item codes are looked up first, so an item's name wins over a fixed label; a column known to
    // neither shows its own name.
    if (const AllowanceEntry *a = items.allowance(column))
        return a->name();
    if (const DeductionEntry *d = items.deduction(column))
        return d->name();
    return labels().value(column, column);
}

bool isTaxDetailColumn(const QString &column)
{
    static const QStringList c = {"DestTaxSo", "PreTaxSo", "PreSo", "MonthNum"};
    return c.contains(column);
}

bool isTextColumn(const QString &column)
{
    static const QStringList c = {"PayMonth", "EmpNo",   "EmpName", "DeptName",
                                  "PosiName", "PayType", "WorkDay", "MonthNum", "Gubun"};
    return c.contains(column);
}

ReviewSearch reviewSearch(const PayItemDefs &items, const QString &empNo, const QString &month)
{
    ReviewSearch s;
    // Gubun rides along: it is part of the key a corrected row is stored under. Every stored
    // column follows, read in the same statement, so that a save can tell a row changed
    // elsewhere since.
    s.sql = QStringLiteral("select ") + reviewColumns(items).join(QStringLiteral(", ")) +
            QStringLiteral(", Gubun, * from Pay");
    // Each condition and its bind are appended together, which keeps placeholders and values in
    // step: employee 0012 in 2015-03 gives "where EmpNo = ? and PayMonth = ?" with those two
    // values in that order.
    QStringList where;
    if (!empNo.isEmpty()) {
        where << QStringLiteral("EmpNo = ?");
        s.binds << empNo;
    }
    if (!month.isEmpty()) {
        where << QStringLiteral("PayMonth = ?");
        s.binds << month;
    }
    if (!where.isEmpty())
        s.sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    s.sql += QStringLiteral(" order by PayMonth, Gubun, EmpNo");
    return s;
}

QString reviewMonth(int year, int month)
{
    if (year <= 0 || month <= 0)
        return QString();
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10,
                                                                          QLatin1Char('0'));
}

// For pay form 05 Gibon is multiplied as a daily wage: 80,000 with 22 in WorkDay gives 1,760,000.
// The total and the taxable income both start from this amount.
Money reviewBase(const ReviewRow &row)
{
    const Money gibon = money(row, QStringLiteral("Gibon"));
    if (row.value(QStringLiteral("PayType")).toString() == QLatin1String("05"))
        return gibon.times(whole(row, QStringLiteral("WorkDay")));
    return gibon;
}

// Items that fail a check keep the amount already in the row. For one that passes, 22 days at
// 5,000 write 110,000 over whatever was typed.
void recalcDayItems(ReviewRow &row, const PayItemDefs &items, const ReviewEmployee &employee)
{
    const int days = whole(row, QStringLiteral("WorkDay"));
    for (const AllowanceEntry &a : items.allowances) {
        if (!a.WorkDay || linkedToAttendance(a))
            continue;
        const int slot = slotOfCode(a.code(), kAllowanceSlots);
        // A slot below zero would index outside selectedN, so it is tested first.
        if (slot < 0 || !employee.selectedN[slot])
            continue;
        row[a.code()] = a.vMoney.times(days).toSql();
    }
}

void recalcIncomeTax(ReviewRow &row, const PayItemDefs &items, const ReviewEmployee &employee,
                     const TaxTable &table)
{
    // Only the taxable part of an allowance goes in here, whereas recalcTotals adds its full
    // amount to N. The sum is written back as DestTaxSo, the cell from which the kept calculation
    // of TaxSo is later taken.
    Money dest = reviewBase(row) + money(row, QStringLiteral("Bonus"));
    for (const AllowanceEntry &a : items.allowances)
        dest += taxablePart(a, money(row, a.code()));
    row[QStringLiteral("DestTaxSo")] = dest.toSql();

    RowTaxInputs in;
    in.PayType = row.value(QStringLiteral("PayType")).toString();
    in.Gibon = money(row, QStringLiteral("Gibon"));
    in.WorkDay = whole(row, QStringLiteral("WorkDay"));
    in.Bonus = money(row, QStringLiteral("Bonus"));
    in.DestTaxSo = dest;
    in.PreSo = money(row, QStringLiteral("PreSo"));
    in.PreTaxSo = money(row, QStringLiteral("PreTaxSo"));
    in.MonthNum = whole(row, QStringLiteral("MonthNum"));
    in.FamNo = employee.FamNo;
    const RowTax tax = rowIncomeTax(in, table);
    row[QStringLiteral("TaxSo")] = tax.TaxSo.toSql();
    row[QStringLiteral("TaxJu")] = tax.TaxJu.toSql();
}

// Example: base 2,000,000, no bonus and allowances of 150,000 give N 2,150,000; TaxSo 30,000,
// TaxJu 3,000 and deductions of 100,000 give G 133,000, leaving RealMoney 2,017,000. RealMoney
// goes below zero when G is the larger.
void recalcTotals(ReviewRow &row, const PayItemDefs &items)
{
    Money n = reviewBase(row) + money(row, QStringLiteral("Bonus"));
    for (const AllowanceEntry &a : items.allowances)
        n += money(row, a.code());
    Money g = money(row, QStringLiteral("TaxSo")) + money(row, QStringLiteral("TaxJu")) +
              money(row, QStringLiteral("Gabul"));
    for (const DeductionEntry &d : items.deductions)
        g += money(row, d.code());
    row[QStringLiteral("N")] = n.toSql();
    row[QStringLiteral("G")] = g.toSql();
    row[QStringLiteral("RealMoney")] = (n - g).toSql();
}

// Each step reads what the one before wrote: the day items feed the taxable income, and both taxes
// feed G. A step left to the operator is skipped, and his amounts enter the later steps as typed.
// The totals are worked out in every case, over any typed ones.
void recalcReviewRow(ReviewRow &row, const PayItemDefs &items, const ReviewOptions &options,
                     const ReviewEmployee &employee, const TaxTable &table)
{
    if (!options.workDayByHand)
        recalcDayItems(row, items, employee);
    if (!options.taxByHand)
        recalcIncomeTax(row, items, employee, table);
    recalcTotals(row, items);
}

QString deleteRefusal(const QString &payMonth, const QStringList &closedMonths)
{
    return closedMonths.contains(payMonth) ? kClosedMonthDeleteRefusal : QString();
}

// An employee number without a SaWon row yields FamNo 0 and no selected allowance, and that answer
// is cached too, so a later call does not query again.
ReviewEmployee ReviewLookups::employee(const QString &empNo)
{
    const auto found = employees_.constFind(empNo);
    if (found != employees_.cend())
        return *found;
    // This order fixes the positions read below: FamNo is 2 and the allowance slots start at 3.
    QStringList columns{QStringLiteral("EmpNo"), QStringLiteral("EmpName"), QStringLiteral("FamNo")};
    for (int i = 0; i < kAllowanceSlots; ++i)
        columns << allowanceCode(i);
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("SaWon")},
                 QStringLiteral("select ") + columns.join(QStringLiteral(", ")) +
                     QStringLiteral(" from SaWon where EmpNo = ?"),
                 {empNo}, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    ReviewEmployee e;
    if (q.next()) {
        e.FamNo = int(q.count(2));
        for (int i = 0; i < kAllowanceSlots; ++i)
            e.selectedN[i] = q.flag(i + 3);
    }
    employees_.insert(empNo, e);
    return e;
}

// The reference points into tables_, so it should not be kept across clear() or a call for another
// month. When load throws, nothing is inserted and the next call tries again.
const TaxTable &ReviewLookups::taxTable(const QString &payMonth)
{
    auto found = tables_.find(payMonth);
    if (found == tables_.end())
        found = tables_.insert(payMonth, TaxTable::load(dm_.ZezeConn(), payMonth));
    return *found;
}

void ReviewLookups::clear()
{
    employees_.clear();
    tables_.clear();
}

// Values are bound by kind of column: WorkDay and MonthNum as integers without commas, other text
// columns as they are, amounts through Money. A blank count or amount is stored as null, not as 0,
// but a null text becomes an empty string.
void postReviewRow(TdmZeze &dm, const ReviewRow &row, const QStringList &columns)
{
    static const QStringList key = {"PayMonth", "Gubun", "EmpNo"};
    QStringList sets;
    QVariantList binds;
    for (const QString &c : columns) {
        if (key.contains(c))
            continue;
        sets << c + QStringLiteral(" = ?");
        const QVariant v = row.value(c);
        const bool blank = v.isNull() || v.toString().trimmed().isEmpty();
        if (c == QLatin1String("WorkDay") || c == QLatin1String("MonthNum"))
            binds << (blank ? QVariant() : QVariant(v.toString().remove(u',').toInt()));
        else if (isTextColumn(c))
            binds << (v.isNull() ? QVariant(QStringLiteral("")) : v);
        else
            binds << (blank ? QVariant() : Money::fromSql(v).toSql());
    }
    if (sets.isEmpty())
        return;
    // Bound after the set values and in the order PayMonth, Gubun, EmpNo, since placeholders are
    // matched by position.
    for (const QString &k : key)
        binds << row.value(k).toString();
    dm.qryExec(QStringLiteral("update Pay set ") + sets.join(QStringLiteral(", ")) +
                   QStringLiteral(" where PayMonth = ? and Gubun = ? and EmpNo = ?"),
               binds);
}

// No transaction is opened here, so the caller has to hold one for the kept calculations and the
// row to go together.
void deleteReviewRow(TdmZeze &dm, const ReviewRow &row)
{
    deletePayCalcsOf(dm, row.value(QStringLiteral("PayMonth")).toString(),
                     row.value(QStringLiteral("EmpNo")).toString());
    dm.qryExec(QStringLiteral("delete from Pay where PayMonth = ? and Gubun = ? and EmpNo = ?"),
               {row.value(QStringLiteral("PayMonth")).toString(),
                row.value(QStringLiteral("Gubun")).toString(),
                row.value(QStringLiteral("EmpNo")).toString()});
}
