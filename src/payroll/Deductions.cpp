/*
 * Works out an employee's deduction columns and records how each amount came about. fillDeductions
 * walks the slots and hands each selected, defined item to deductionCalc, which picks a routine by
 * the item's attendance flag and the settings; a forced amount then replaces the result. The
 * routines only read the row through the basis, so its attendance figures, hourly wage, taxable
 * income and allowances must be filled in first. An empty optional travels back up as "no amount"
 * and leaves the column empty.
 */
#include "payroll/Deductions.h"

#include "payroll/IncomeTax.h"
#include "payroll/PayMath.h"

namespace {

Money bounded(Money income, Money low, Money high)
{
    return income < low ? low : income > high ? high : income;
}

// Every job type other than "01", an empty one included, falls under the second set of rules.
const GunTaeSettings &absenceRules(const PaySettings &s, const QString &JikNo)
{
    return JikNo == QLatin1String("01") ? s.gunTae01 : s.gunTae02;
}

// Kinds "6" to "8": the amount the rate applies to.
std::optional<std::pair<CalcUnit, Money>> rateBase(const QString &kind, const DeductionBasis &b)
{
    if (kind == QLatin1String("6"))
        return std::pair{CalcUnit::BasePay, b.row.baseAmount};
    if (kind == QLatin1String("7"))
        return std::pair{CalcUnit::AnnualSalary, b.employee.mYearGub};
    if (kind == QLatin1String("8"))
        return std::pair{CalcUnit::OrdinaryWage, b.row.ordinaryWage};
    return std::nullopt;
}

// Turns the absence into hours and charges them at an hourly amount. A kind without an hourly
// reading, such as "2", gives nothing.
std::optional<ItemCalc> linkedByHours(const DeductionEntry &item, const DeductionBasis &b,
                                      bool fromThreshold)
{
    // Below the threshold only the missed minutes count; once it is reached all the absence days
    // count, with no MinDayMin taken off as in the calculation by days.
    const int absenceDays = fromThreshold ? b.row.MinDay : 0;
    // A day is 480 minutes, that is 8 hours: one absence day and 90 missed minutes make 570
    // minutes, or 9.5 hours.
    const std::int64_t minutes = b.row.minTimeMinutes + 480 * absenceDays;
    const Factor hours = Factor::minutesAsHours(minutes);
    const auto hourly = [&](CalcUnit unit, Money x, bool withRate) {
        const Decimal pct = withRate ? itemRate(item.Rate1) : Decimal::fromInt(100);
        // Hours and rate go into a single product, so Won is applied once, to the final amount.
        ItemCalc c = itemCalc(item, CalcMethod::AbsenceHours, unit, x,
                            Won(product(x, {hours, Factor::percent(pct)})));
        c.rate = pct;
        c.days = absenceDays;
        c.missedMinutes = b.row.minTimeMinutes;
        return c;
    };
    const QString &kind = item.GuType;
    if (kind == QLatin1String("1"))
        return hourly(CalcUnit::Amount, item.vMoney, false);
    if (kind == QLatin1String("3"))
        return hourly(CalcUnit::HourlyWage, b.row.TimeGub, false);
    if (const auto x = rateBase(kind, b))
        return hourly(x->first, x->second, true);
    return std::nullopt;
}

// The counterpart by whole days: missed minutes play no part, and kind "3", the hourly wage, gives
// nothing here.
std::optional<ItemCalc> linkedByDays(const DeductionEntry &item, const DeductionBasis &b,
                                     int days)
{
    const auto daily = [&](CalcUnit unit, Money x, bool withRate) {
        return daysCalc(item, CalcMethod::AbsenceDays, unit, x, days,
                        withRate ? itemRate(item.Rate1) : Decimal::fromInt(100));
    };
    const QString &kind = item.GuType;
    if (kind == QLatin1String("1"))
        return daily(CalcUnit::Amount, item.vMoney, false);
    if (kind == QLatin1String("2"))
        return daily(CalcUnit::DailyWage, b.row.TimeGub.times(8), false);
    if (const auto x = rateBase(kind, b))
        return daily(x->first, x->second, true);
    return std::nullopt;
}

// The three statutory premiums, told apart by item code. Each has its own switch in the settings:
// when it is off, the amount registered for the employee is taken as it stands, without bounds or
// rate. Any other code gives nothing.
std::optional<ItemCalc> builtIn(const DeductionEntry &item, const DeductionBasis &b)
{
    const PaySettings &s = b.settings;
    const QString &code = item.SuGongNo;
    const auto registered = [&item](Money m) {
        return itemCalc(item, CalcMethod::Registered, CalcUnit::Amount, m, m);
    };
    // The taxable income within the premium's bounds, times its rate.
    const auto premium = [&](CalcMethod method, Money low, Money high, const Decimal &rate,
                             Money amount) {
        // The unit amount is the income after the bounds, while the income field keeps the figure
        // before them, so the record shows whether a bound took effect.
        ItemCalc c = itemCalc(item, method, CalcUnit::Income,
                              bounded(b.row.DestTaxSo, low, high), amount);
        c.income = b.row.DestTaxSo;
        c.rate = rate;
        return c;
    };
    if (code == QLatin1String("G01")) {
        if (!s.ynLawKuk)
            return registered(b.employee.LawKuk);
        return premium(CalcMethod::Pension, s.MinWonKuk, s.MaxWonKuk, s.LawKuk,
                       nationalPension(b.row.DestTaxSo, s));
    }
    if (code == QLatin1String("G02")) {
        if (!s.ynLawGo)
            return registered(b.employee.LawGo);
        const Money insured = employmentInsuredPay(b.row, s);
        ItemCalc c = itemCalc(item, CalcMethod::Employment, CalcUnit::Income, insured,
                            employmentInsurance(b.row, s));
        c.income = insured;
        c.rate = s.LawGo;
        return c;
    }
    if (code == QLatin1String("G03")) {
        if (!s.ynLawGun)
            return registered(b.employee.LawGun);
        ItemCalc c = premium(CalcMethod::Health, s.MinWonGun, s.MaxWonGun, s.LawGun,
                             healthInsurance(b.row.DestTaxSo, s));
        // Long-term care is twice its rate of the premium itself.
        c.rate2 = Decimal{s.LawJangKi.digits * 2, s.LawJangKi.scale};
        // Holds the health premium alone, while the amount also includes long-term care. It
        // repeats the first step of healthInsurance, on income already bounded, so the two must
        // change together.
        c.preTax = Won(c.unitAmount.percent(s.LawGun));
        return c;
    }
    return std::nullopt;
}

std::optional<ItemCalc> notLinked(const DeductionEntry &item, const DeductionBasis &b)
{
    const QString &kind = item.GuType;
    if (kind == QLatin1String("0"))
        return builtIn(item, b);
    if (kind == QLatin1String("1"))
        return onceOrPerDay(item, CalcUnit::Amount, item.vMoney, b.workDays);
    if (kind == QLatin1String("2"))
        return onceOrPerDay(item, CalcUnit::DailyWage, b.row.TimeGub.times(8), b.workDays);
    // These kinds are recognised but carry no amount when not linked to attendance: they return a
    // calculation marked NoAmount, whereas an unknown kind returns nothing.
    if (kind == QLatin1String("3") || kind == QLatin1String("4") || kind == QLatin1String("5"))
        return itemCalc(item, CalcMethod::NoAmount);
    if (const auto x = rateBase(kind, b))
        return onceOrPerDay(item, x->first, x->second, b.workDays, itemRate(item.Rate1));
    return std::nullopt;
}

} // namespace

Money nationalPension(Money destTaxSo, const PaySettings &s)
{
    return Won(bounded(destTaxSo, s.MinWonKuk, s.MaxWonKuk).percent(s.LawKuk));
}

Money healthInsurance(Money destTaxSo, const PaySettings &s)
{
    // The premium goes through Won before care is worked out from it: with a premium of 100,000
    // and a care rate of 6 %, care is 100,000 x 2 x 6 % = 12,000 and the total 112,000.
    const Money h = Won(bounded(destTaxSo, s.MinWonGun, s.MaxWonGun).percent(s.LawGun));
    return h + Won(product(h, {Factor::count(2), Factor::percent(s.LawJangKi)}));
}

Money employmentInsuredPay(const PayRow &row, const PaySettings &s)
{
    Money base = row.baseAmount + row.Bonus;
    for (const AllowanceEntry &item : s.items.allowances) {
        const int slot = slotOfCode(item.SuGongNo, kAllowanceSlots);
        // A set ynGoyong leaves the allowance out of the base. The slot is checked before it is
        // used as an index, because a code outside the allowance range gives a negative one.
        if (item.ynGoyong || slot < 0 || !row.allowance[slot])
            continue;
        base += taxablePart(item, *row.allowance[slot]);
    }
    return base;
}

Money employmentInsurance(const PayRow &row, const PaySettings &s)
{
    return Won(employmentInsuredPay(row, s).percent(s.LawGo));
}

// MinTime decides whether the item depends on attendance; if so, CalcGunTae chooses between hours
// and days.
std::optional<ItemCalc> deductionCalc(const DeductionEntry &item, const DeductionBasis &b)
{
    if (!item.MinTime)
        return notLinked(item, b);
    const GunTaeSettings &rules = absenceRules(b.settings, b.employee.JikNo);
    // A threshold of 0 means the job type deducts no absence days at all.
    const bool fromThreshold = rules.MinDay > 0 && b.row.MinDay >= rules.MinDay;
    // By hours, the item is worked out even below the threshold, because missed minutes still
    // count. By days, falling short of the threshold ends in NoAmount.
    if (b.settings.CalcGunTae == 1)
        return linkedByHours(item, b, fromThreshold);
    if (!fromThreshold)
        return itemCalc(item, CalcMethod::NoAmount);
    // With 3 absence days and a MinDayMin of 1, 2 days are deducted. The floor of 0 keeps a
    // MinDayMin above the absence days from turning the deduction into a payment.
    return linkedByDays(item, b, std::max(0, b.row.MinDay - rules.MinDayMin));
}

std::optional<Money> deductionAmount(const DeductionEntry &item, const DeductionBasis &b)
{
    const auto c = deductionCalc(item, b);
    return c ? std::optional<Money>(c->amount) : std::nullopt;
}

bool hasAttendanceDeduction(const PaySettings &settings, const EmployeePayInput &employee)
{
    for (const DeductionEntry &item : settings.items.deductions) {
        // An item counts only if its code maps to a deduction slot and the employee has that slot
        // selected.
        const int slot = slotOfCode(item.SuGongNo, kDeductionSlots);
        if (item.MinTime && slot >= 0 && employee.selectedG[slot])
            return true;
    }
    return false;
}

void fillDeductions(PayRow &row, const DeductionBasis &basis)
{
    for (int slot = 0; slot < kDeductionSlots; ++slot) {
        // Cleared before the selection is checked, so a slot the employee no longer has keeps no
        // amount from an earlier fill.
        row.deduction[slot].reset();
        if (!basis.employee.selectedG[slot])
            continue;
        const QString code = deductionCode(slot);
        const DeductionEntry *item = basis.settings.items.deduction(code);
        std::optional<ItemCalc> calc;
        if (item)
            calc = deductionCalc(*item, basis);
        // Zero stands for "not forced", so a deduction cannot be forced to 0 this way. The check
        // comes after the selection, so a forced amount in an unselected slot has no effect.
        if (const Money forced = basis.employee.forcedG[slot]; !forced.isZero()) {
            // A forced amount of an item not defined has no name of its own: its code says it.
            DeductionEntry named = item ? *item : DeductionEntry{};
            if (!item)
                named.SuGongNo = named.SuGongName = code;
            calc = itemCalc(named, CalcMethod::Forced, CalcUnit::Amount, forced, forced);
        }
        // Without a calculation or a forced amount the column stays empty, which differs from an
        // amount of 0.
        if (calc) {
            row.deduction[slot] = calc->amount;
            row.setCalc(*calc);
        }
    }
}
