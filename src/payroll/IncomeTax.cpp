/*
 * Works out a month's income tax and the local tax that follows from it. calcIncomeTax takes one
 * of three ways: the daily-wage rule, the monthly table, or an average over the months since the
 * last bonus. For the average, bonusSpan finds the first month and the employee's prior pays
 * supply the earlier sums. DestTaxSo must be set beforehand, except for daily wages. The notice
 * state passes from call to call, so a missing bonus month or prior pay stops a calculation only
 * the first time.
 */
#include "payroll/IncomeTax.h"

#include "data/DataValueError.h"
#include "payroll/PayCalculator.h"
#include "payroll/TaxTable.h"

const QString kNoBonusMonthNotice = QStringLiteral("이전 상여금 지급달을 찾을 수가 없습니다.");
const QString kNoPriorPayNotice = QStringLiteral(
    "전 상여금 지급월 이후의 급여계산 내용이 없습니다.\r"
    "이전 상여금 지급월 이후부터 전달까지의 소득세 대상소득합계와 소득세합계를 입력해 주세요.");

namespace {

// Months counted from year 0: 12 * year + month - 1; -1 for a text that is no month.
int monthIndex(const QString &month)
{
    bool okY = false, okM = false;
    const int y = month.left(4).toInt(&okY);
    const int m = month.mid(5, 2).toInt(&okM);
    if (month.size() != 7 || !okY || !okM || m < 1 || m > 12)
        return -1;
    return y * 12 + m - 1;
}

// The inverse of monthIndex: 2024-12 is 2024 x 12 + 11 = 24299, and adding 1 gives 24300, which
// reads back as 2025-01.
QString monthText(int index)
{
    return QStringLiteral("%1-%2").arg(index / 12, 4, 10, QLatin1Char('0'))
        .arg(index % 12 + 1, 2, 10, QLatin1Char('0'));
}

int requireMonth(const QString &month)
{
    const int i = monthIndex(month);
    if (i < 0)
        throw DataValueError(QStringLiteral("'%1'은(는) 급여년월(yyyy-mm)이 아닙니다.").arg(month));
    return i;
}

// The lines of the two taxes once TaxSo is known.
void explainTaxes(PayRow &row, ItemCalc tax)
{
    // Both taxes must be set on the row before this, as they are read without a check.
    tax.code = QStringLiteral("TaxSo");
    tax.name = fixedItemName(tax.code);
    tax.amount = *row.TaxSo;
    row.setCalc(tax);
    ItemCalc local;
    local.code = QStringLiteral("TaxJu");
    local.name = fixedItemName(local.code);
    local.method = CalcMethod::LocalTax;
    local.unit = CalcUnit::IncomeTax;
    local.unitAmount = *row.TaxSo;
    local.rate = Decimal::fromInt(10);
    local.amount = *row.TaxJu;
    row.setCalc(local);
}

ItemCalc taxCalc(CalcMethod method, Money unitAmount, int famNo)
{
    ItemCalc c;
    c.method = method;
    c.unit = CalcUnit::Income;
    c.unitAmount = unitAmount;
    c.famNo = famNo;
    return c;
}

} // namespace

QString addMonths(const QString &month, int delta)
{
    return monthText(requireMonth(month) + delta);
}

int monthsThrough(const QString &from, const QString &to)
{
    return requireMonth(to) - requireMonth(from) + 1;
}

Money taxablePart(const AllowanceEntry &item, Money amount)
{
    if (item.GuTax == QLatin1String("1"))
        return amount;
    // With a limit of 200,000, an amount of 250,000 is taxed on 50,000; an amount equal to the
    // limit falls through to nothing.
    if (item.GuTax == QLatin1String("3") && amount > item.TaxHando)
        return amount - item.TaxHando;
    return Money();
}

Money taxableIncome(const PayRow &row, const PayItemDefs &items)
{
    Money income = row.baseAmount + row.Bonus;
    for (const AllowanceEntry &item : items.allowances) {
        const int slot = slotOfCode(item.SuGongNo, kAllowanceSlots);
        if (slot >= 0 && row.allowance[slot])
            income += taxablePart(item, *row.allowance[slot]);
    }
    return income;
}

BonusSpan bonusSpan(const QString &payMonth, const QList<int> &bonusMonths, bool warned)
{
    const int pay = requireMonth(payMonth);
    // Looks back from the month before. With March as the last bonus month, a June pay month
    // starts in April and covers three months. Going back a full 12 lets a single yearly bonus
    // month find itself a year earlier.
    for (int back = 1; back <= 12; ++back) {
        const int b = pay - back;
        if (!bonusMonths.contains(b % 12 + 1))
            continue;
        if (back == 1)
            return {BonusSpan::Kind::PayMonthOnly, payMonth};
        return {BonusSpan::Kind::Averaged, monthText(b + 1)};
    }
    // Reached only when the list holds no month from 1 to 12, as the loop has tried them all. May
    // 2024 then starts at 2023-01, January 2024 at 2022-01.
    const int year = pay / 12 - (pay % 12 == 0 ? 2 : 1);
    return {warned ? BonusSpan::Kind::Averaged : BonusSpan::Kind::NoBonusMonth,
            monthText(year * 12)};
}

Money averagedIncomeTax(Money preSo, Money preTaxSo, Money income, int months, int famNo,
                        const TaxTable &table)
{
    if (months <= 1)
        return table.monthlyTax(income, famNo);
    // With 4,000,000 earned before, 5,000,000 now and 3 months, the average is 3,000,000; its
    // table tax is taken three times, less the tax already withheld. The result is negative when
    // more than that was withheld.
    const Money average = Won((preSo + income).dividedBy(months));
    return table.monthlyTax(average, famNo).times(months) - preTaxSo;
}

RowTax rowIncomeTax(const RowTaxInputs &row, const TaxTable &table)
{
    Money taxSo;
    // Follows the same choice as calcIncomeTax, but reads it from the stored columns: a MonthNum
    // above 1 marks an averaged row.
    if (row.PayType == QLatin1String("05"))
        taxSo = dailyWageTax(row.Gibon, row.WorkDay);
    else if (row.Bonus > Money() && row.MonthNum > 1)
        taxSo = averagedIncomeTax(row.PreSo, row.PreTaxSo, row.DestTaxSo, row.MonthNum, row.FamNo,
                                  table);
    else
        taxSo = table.monthlyTax(row.DestTaxSo, row.FamNo);
    return {taxSo, localIncomeTax(taxSo)};
}

void calcIncomeTax(PayRow &row, const PaySettings &settings, const EmployeePayInput &employee,
                   const TaxTable &table, BonusNoticeState &state)
{
    // Cleared first, so that only an averaged bonus month leaves these columns filled.
    row.PreSo.reset();
    row.PreTaxSo.reset();
    row.MonthNum.reset();
    if (row.PayType == QLatin1String("05")) {
        row.TaxSo = dailyWageTax(row.Gibon, row.WorkDay);
        row.TaxJu = localIncomeTax(*row.TaxSo);
        ItemCalc c = taxCalc(CalcMethod::DailyTax, row.Gibon, 0);
        c.unit = CalcUnit::DailyWage;
        c.days = row.WorkDay;
        explainTaxes(row, c);
        return;
    }
    // With divBonus set, a bonus month is taxed by the table like any other month.
    if (row.Bonus.isZero() || settings.divBonus) {
        row.TaxSo = table.monthlyTax(row.DestTaxSo, employee.FamNo);
        row.TaxJu = localIncomeTax(*row.TaxSo);
        explainTaxes(row, taxCalc(CalcMethod::TableTax, row.DestTaxSo, employee.FamNo));
        return;
    }

    // A bonus month averaged over the months since the previous bonus month.
    row.TaxSo.reset();
    // Both taxes are emptied before the early returns below, so a row that ends in a notice keeps
    // no old tax.
    row.TaxJu.reset();
    const BonusSpan span = bonusSpan(row.PayMonth, settings.bonusMonths,
                                     state.NoBonusMonthWarned);
    if (span.kind == BonusSpan::Kind::NoBonusMonth) {
        state.NoBonusMonthWarned = true;
        row.notices << kNoBonusMonthNotice;
        return;
    }
    Money preSo, preTaxSo;
    if (span.kind == BonusSpan::Kind::Averaged) {
        const QString previous = addMonths(row.PayMonth, -1);
        bool startRow = false;
        for (const PriorPay &p : employee.priorPays) {
            // Only the first month of the span is checked for a row; a gap later in the span
            // raises no notice.
            startRow = startRow || p.PayMonth == span.start;
            // Text comparison works here because "yyyy-mm" sorts in date order.
            if (p.PayMonth >= span.start && p.PayMonth <= previous) {
                preSo += p.DestTaxSo;
                preTaxSo += p.TaxSo;
            }
        }
        // Once the notice has been given, later rows are averaged with whatever prior pays were
        // found, possibly none.
        if (!startRow && !state.NoPriorPayWarned) {
            state.NoPriorPayWarned = true;
            row.notices << kNoPriorPayNotice;
            return;
        }
    }
    // For PayMonthOnly the span starts in the pay month itself, so this is 1, the sums are zero
    // and the tax is the plain table tax.
    const int months = monthsThrough(span.start, row.PayMonth);
    row.PreSo = preSo;
    row.PreTaxSo = preTaxSo;
    row.MonthNum = months;
    row.TaxSo = averagedIncomeTax(preSo, preTaxSo, row.DestTaxSo, months, employee.FamNo, table);
    row.TaxJu = localIncomeTax(*row.TaxSo);
    ItemCalc c = taxCalc(months > 1 ? CalcMethod::AveragedTax : CalcMethod::TableTax,
                         row.DestTaxSo, employee.FamNo);
    c.months = months;
    c.income = preSo;
    c.preTax = preTaxSo;
    explainTaxes(row, c);
}
