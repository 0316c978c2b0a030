#include "payroll/Deductions.h"

#include "payroll/IncomeTax.h"
#include "payroll/PayMath.h"

namespace {

Money boundedPremium(Money income, Money low, Money high, const Decimal &rate)
{
    if (income < low)
        income = low;
    else if (income > high)
        income = high;
    return Won(income.percent(rate));
}

const GunTaeSettings &absenceRules(const PaySettings &s, const QString &JikNo)
{
    return JikNo == QLatin1String("01") ? s.gunTae01 : s.gunTae02;
}

// Kinds "6" to "8": the amount the rate applies to.
std::optional<Money> rateBase(const QString &kind, const DeductionBasis &b)
{
    if (kind == QLatin1String("6"))
        return b.row.baseAmount;
    if (kind == QLatin1String("7"))
        return b.employee.mYearGub;
    if (kind == QLatin1String("8"))
        return b.row.ordinaryWage;
    return std::nullopt;
}

std::optional<Money> linkedByHours(const DeductionEntry &item, const DeductionBasis &b,
                                   bool fromThreshold)
{
    const std::int64_t minutes = b.row.minTimeMinutes + (fromThreshold ? 480 * b.row.MinDay : 0);
    const Factor hours = Factor::minutesAsHours(minutes);
    const QString &kind = item.GuType;
    if (kind == QLatin1String("1"))
        return Won(product(item.vMoney, {hours}));
    if (kind == QLatin1String("3"))
        return Won(product(b.row.TimeGub, {hours}));
    if (const auto x = rateBase(kind, b))
        return Won(product(*x, {hours, Factor::percent(itemRate(item.Rate1))}));
    return std::nullopt;
}

std::optional<Money> linkedByDays(const DeductionEntry &item, const DeductionBasis &b,
                                  int days)
{
    const QString &kind = item.GuType;
    if (kind == QLatin1String("1"))
        return Won(item.vMoney.times(days));
    if (kind == QLatin1String("2"))
        return Won(b.row.TimeGub.times(8).times(days));
    if (const auto x = rateBase(kind, b))
        return Won(product(*x, {Factor::count(days), Factor::percent(itemRate(item.Rate1))}));
    return std::nullopt;
}

std::optional<Money> builtIn(const QString &code, const DeductionBasis &b)
{
    const PaySettings &s = b.settings;
    if (code == QLatin1String("G01"))
        return s.ynLawKuk ? nationalPension(b.row.DestTaxSo, s) : b.employee.LawKuk;
    if (code == QLatin1String("G02"))
        return s.ynLawGo ? employmentInsurance(b.row, s) : b.employee.LawGo;
    if (code == QLatin1String("G03"))
        return s.ynLawGun ? healthInsurance(b.row.DestTaxSo, s) : b.employee.LawGun;
    return std::nullopt;
}

std::optional<Money> notLinked(const DeductionEntry &item, const DeductionBasis &b)
{
    const QString &kind = item.GuType;
    const int days = item.WorkDay ? b.workDays : 1;
    if (kind == QLatin1String("0"))
        return builtIn(item.SuGongNo, b);
    if (kind == QLatin1String("1"))
        return item.vMoney.times(days);
    if (kind == QLatin1String("2"))
        return b.row.TimeGub.times(8).times(days);
    if (kind == QLatin1String("3") || kind == QLatin1String("4") || kind == QLatin1String("5"))
        return Money();
    if (const auto x = rateBase(kind, b))
        return Won(product(*x, {Factor::count(days), Factor::percent(itemRate(item.Rate1))}));
    return std::nullopt;
}

} // namespace

Money nationalPension(Money destTaxSo, const PaySettings &s)
{
    return boundedPremium(destTaxSo, s.MinWonKuk, s.MaxWonKuk, s.LawKuk);
}

Money healthInsurance(Money destTaxSo, const PaySettings &s)
{
    const Money h = boundedPremium(destTaxSo, s.MinWonGun, s.MaxWonGun, s.LawGun);
    return h + Won(product(h, {Factor::count(2), Factor::percent(s.LawJangKi)}));
}

Money employmentInsurance(const PayRow &row, const PaySettings &s)
{
    Money base = row.baseAmount + row.Bonus;
    for (const AllowanceEntry &item : s.items.allowances) {
        const int slot = slotOfCode(item.SuGongNo, kAllowanceSlots);
        if (item.ynGoyong || slot < 0 || !row.allowance[slot])
            continue;
        base += taxablePart(item, *row.allowance[slot]);
    }
    return Won(base.percent(s.LawGo));
}

std::optional<Money> deductionAmount(const DeductionEntry &item, const DeductionBasis &b)
{
    if (!item.MinTime)
        return notLinked(item, b);
    const GunTaeSettings &rules = absenceRules(b.settings, b.employee.JikNo);
    // A threshold of 0 means the job type deducts no absence days at all.
    const bool fromThreshold = rules.MinDay > 0 && b.row.MinDay >= rules.MinDay;
    if (b.settings.CalcGunTae == 1)
        return linkedByHours(item, b, fromThreshold);
    if (!fromThreshold)
        return Money();
    return linkedByDays(item, b, std::max(0, b.row.MinDay - rules.MinDayMin));
}

bool hasAttendanceDeduction(const PaySettings &settings, const EmployeePayInput &employee)
{
    for (const DeductionEntry &item : settings.items.deductions) {
        const int slot = slotOfCode(item.SuGongNo, kDeductionSlots);
        if (item.MinTime && slot >= 0 && employee.selectedG[slot])
            return true;
    }
    return false;
}

void fillDeductions(PayRow &row, const DeductionBasis &basis)
{
    for (int slot = 0; slot < kDeductionSlots; ++slot) {
        row.deduction[slot].reset();
        if (!basis.employee.selectedG[slot])
            continue;
        if (const DeductionEntry *item = basis.settings.items.deduction(deductionCode(slot)))
            row.deduction[slot] = deductionAmount(*item, basis);
        if (!basis.employee.forcedG[slot].isZero())
            row.deduction[slot] = basis.employee.forcedG[slot];
    }
}
