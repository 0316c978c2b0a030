/*
 * Works out how each changed amount of a corrected row came about and stores that beside the row.
 * Three states of the row are compared: as stored, as typed and as recalculated. reviewCalcChanges
 * only compares and touches no database; storeReviewCalcs then replaces or removes the kept
 * calculations under the row's PayMonth and EmpNo. The formulas are read back from the
 * recalculated row, so they must follow the rules of recalcDayItems and recalcIncomeTax.
 */
#include "payroll/PayReviewCalcs.h"

#include "payroll/PayCalcStore.h"
#include "payroll/TaxTable.h"

namespace {

bool blank(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

Money money(const ReviewRow &row, const QString &column)
{
    return Money::fromSql(row.value(column));
}

// Amounts are compared as Money, not as text. An empty cell equals only another empty cell: empty
// against 0 is a change.
bool sameCell(const ReviewRow &a, const ReviewRow &b, const QString &column)
{
    const QVariant x = a.value(column), y = b.value(column);
    if (blank(x) || blank(y))
        return blank(x) == blank(y);
    return Money::fromSql(x) == Money::fromSql(y);
}

ItemCalc named(const QString &code, const QString &name, CalcMethod method, Money amount)
{
    ItemCalc c;
    c.code = code;
    c.name = name;
    c.method = method;
    c.amount = amount;
    return c;
}

// The calculation the review's own routines made of a column it changed.
std::optional<ItemCalc> recalculated(const QString &code, const ReviewRow &row,
                                     const PayItemDefs &items, const ReviewEmployee &employee)
{
    const Money amount = money(row, code);
    if (const AllowanceEntry *a = items.allowance(code)) {
        ItemCalc c = named(code, a->name(), CalcMethod::Product, amount);
        c.unit = CalcUnit::Amount;
        c.unitAmount = a->vMoney;
        c.days = int(money(row, QStringLiteral("WorkDay")).wholeWon());
        return c;
    }
    if (code == QLatin1String("TaxSo")) {
        const int monthNum = int(money(row, QStringLiteral("MonthNum")).wholeWon());
        const bool daily = row.value(QStringLiteral("PayType")).toString() == QLatin1String("05");
        // Averaging needs a bonus and more than one month, and pay form 05 rules it out: otherwise
        // Bonus 1,200,000 with MonthNum 3 is recorded as AveragedTax, with MonthNum 1 as TableTax.
        const bool averaged = !daily && money(row, QStringLiteral("Bonus")) > Money() && monthNum > 1;
        ItemCalc c = named(code, fixedItemName(code),
                           daily ? CalcMethod::DailyTax
                                 : averaged ? CalcMethod::AveragedTax : CalcMethod::TableTax,
                           amount);
        c.unit = daily ? CalcUnit::DailyWage : CalcUnit::Income;
        c.unitAmount = money(row, daily ? QStringLiteral("Gibon") : QStringLiteral("DestTaxSo"));
        c.days = int(money(row, QStringLiteral("WorkDay")).wholeWon());
        c.famNo = employee.FamNo;
        c.months = monthNum;
        c.income = money(row, QStringLiteral("PreSo"));
        c.preTax = money(row, QStringLiteral("PreTaxSo"));
        return c;
    }
    if (code == QLatin1String("TaxJu")) {
        ItemCalc c = named(code, fixedItemName(code), CalcMethod::LocalTax, amount);
        c.unit = CalcUnit::IncomeTax;
        c.unitAmount = money(row, QStringLiteral("TaxSo"));
        c.rate = Decimal::fromInt(10);
        return c;
    }
    // No formula is known here for the other columns; the caller records them as typed.
    return std::nullopt;
}

QString nameOf(const QString &code, const PayItemDefs &items)
{
    if (const AllowanceEntry *a = items.allowance(code))
        return a->name();
    if (const DeductionEntry *d = items.deduction(code))
        return d->name();
    const QString fixed = fixedItemName(code);
    return fixed.isEmpty() ? code : fixed;
}

}  // namespace

// Example: stored 50,000 and typed 60,000. If the result is 60,000 it counts as typed; if an
// allowance comes out at 70,000 it is recorded with the formula of the recalculation.
QList<ReviewCalcChange> reviewCalcChanges(const ReviewRow &stored, const ReviewRow &typed,
                                          const ReviewRow &result, const PayItemDefs &items,
                                          const ReviewEmployee &employee)
{
    // Gabul and the totals N, G and RealMoney are not followed.
    QStringList codes{QStringLiteral("Gibon"), QStringLiteral("Bonus")};
    for (const AllowanceEntry &a : items.allowances)
        codes << a.code();
    for (const DeductionEntry &d : items.deductions)
        codes << d.code();
    codes << QStringLiteral("TaxSo") << QStringLiteral("TaxJu");

    QList<ReviewCalcChange> changes;
    for (const QString &code : codes) {
        if (sameCell(stored, result, code))
            continue;
        // An emptied column gets a change without a calculation, which makes storeReviewCalcs
        // remove the kept one.
        if (blank(result.value(code))) {
            changes << ReviewCalcChange{code, std::nullopt};
            continue;
        }
        // A value the operator typed and the recalculation kept is his; anything else the
        // recalculation worked out.
        const bool typedByHand = !sameCell(stored, typed, code) && sameCell(typed, result, code);
        std::optional<ItemCalc> calc;
        if (!typedByHand)
            calc = recalculated(code, result, items, employee);
        // Also reached for a code without a formula of its own, such as Bonus or a deduction, so
        // each change that is not a removal carries a calculation.
        if (!calc)
            calc = named(code, nameOf(code, items), CalcMethod::Typed, money(result, code));
        changes << ReviewCalcChange{code, calc};
    }
    return changes;
}

void storeReviewCalcs(TdmZeze &dm, const ReviewRow &row, const QList<ReviewCalcChange> &changes)
{
    const QString month = row.value(QStringLiteral("PayMonth")).toString();
    const QString empNo = row.value(QStringLiteral("EmpNo")).toString();
    // Tested in this order, so a row without changes costs no query.
    if (changes.isEmpty() || !hasPayCalcs(dm, month, empNo))
        return;
    for (const ReviewCalcChange &c : changes) {
        if (c.calc)
            replaceItemCalc(dm, month, empNo, *c.calc);
        else
            removeItemCalc(dm, month, empNo, c.code);
    }
}
