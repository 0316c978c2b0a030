/*
 * Works out the allowance items of one employee's pay. ordinaryMonthlyWage and hourlyWage give the
 * wages that AllowanceBasis carries, so they come before fillAllowances, which runs allowanceCalc
 * for each chosen slot. An item without work links is paid once or per work day, a linked one by
 * weighted hours or by counted days, and GuType picks the amount it starts from. clearAbsenceItems
 * works on a filled row and takes back what absences withhold.
 */
#include "payroll/Allowances.h"

#include "payroll/AttendanceMinutes.h"
#include "payroll/PayMath.h"

namespace {

constexpr int kMonthHours = 226;

// Kinds "4" to "8": the amount the rate applies to.
std::optional<std::pair<CalcUnit, Money>> rateBase(const QString &kind, int slot,
                                                   const AllowanceBasis &b)
{
    if (kind == QLatin1String("4"))
        return std::pair{CalcUnit::Position, b.employee.posiAmounts[slot]};
    if (kind == QLatin1String("5"))
        return std::pair{CalcUnit::PayStep, b.employee.hobongAmounts[slot]};
    if (kind == QLatin1String("6"))
        return std::pair{CalcUnit::BasePay, b.base};
    if (kind == QLatin1String("7"))
        return std::pair{CalcUnit::AnnualSalary, b.employee.mYearGub};
    if (kind == QLatin1String("8"))
        return std::pair{CalcUnit::OrdinaryWage, b.ordinaryWage};
    return std::nullopt;
}

// Kind "2" takes eight hourly wages as the daily wage. Kind "3" has no hours to count without a
// link, so it is recorded with no amount.
std::optional<ItemCalc> notLinked(const AllowanceEntry &item, int slot, const AllowanceBasis &b)
{
    const QString &kind = item.GuType;
    if (kind == QLatin1String("1"))
        return onceOrPerDay(item, CalcUnit::Amount, item.vMoney, b.workDays);
    if (kind == QLatin1String("2"))
        return onceOrPerDay(item, CalcUnit::DailyWage, b.timeGub.times(8), b.workDays);
    if (kind == QLatin1String("3"))
        return itemCalc(item, CalcMethod::NoAmount);
    if (const auto x = rateBase(kind, slot, b))
        return onceOrPerDay(item, x->first, x->second, b.workDays, itemRate(item.Rate1));
    return std::nullopt;
}

// Linked and paid by the weighted hours (weighted minutes x percent over 6,000).
std::optional<ItemCalc> byHours(const AllowanceEntry &item, int slot, const AllowanceBasis &b,
                                const ExtraMinutes &minutes, const ExtraMinutes &percents)
{
    const QString &kind = item.GuType;
    const bool allHours = b.settings.CalcGunTae == 1;
    // Minutes are weighted by the percent of their kind: 120 minutes at 150 percent make 18,000,
    // and over 6,000 that is 3 hours. Kinds marked kNotLinked are skipped, as the marker is not a
    // number of minutes. The sum is 64-bit so the products cannot overflow an int.
    std::int64_t weighted = 0;
    for (int k = 0; k < kExtraKinds; ++k)
        if (minutes[k] != ItemCalc::kNotLinked)
            weighted += std::int64_t(minutes[k]) * percents[k];
    const Factor hours{weighted, 6000};
    const Decimal itemPct = itemRate(item.Rate1);
    // Without the rate the item counts at 100 percent, and that is also the rate recorded with the
    // minutes and percents that explain the amount.
    const auto hourly = [&](CalcUnit unit, Money x, bool withRate) {
        const Decimal pct = withRate ? itemPct : Decimal::fromInt(100);
        ItemCalc c = itemCalc(item, CalcMethod::Hours, unit, x,
                            Won(product(x, {Factor::percent(pct), hours})));
        c.rate = pct;
        c.minutes = minutes;
        c.percents = percents;
        return c;
    };
    if (kind == QLatin1String("1"))
        return hourly(CalcUnit::Amount, item.vMoney, false);
    // CalcGunTae 1 changes two kinds: "2" gets no amount and "3" is paid without the item's own
    // rate. An item that came here through ynHourCodes under another setting keeps both.
    if (kind == QLatin1String("2"))
        return allHours ? itemCalc(item, CalcMethod::NoAmount) : hourly(CalcUnit::DailyWage, b.timeGub.times(8), true);
    if (kind == QLatin1String("3"))
        return hourly(CalcUnit::HourlyWage, b.timeGub, !allHours);
    if (const auto x = rateBase(kind, slot, b))
        return hourly(x->first, x->second, true);
    return std::nullopt;
}

// Linked and paid by the days with linked work.
std::optional<ItemCalc> byDays(const AllowanceEntry &item, int slot, const AllowanceBasis &b,
                               int days)
{
    const QString &kind = item.GuType;
    // Kind "1" is a fixed amount for each linked day, so its rate is left at 100 percent; the
    // other kinds apply the item's rate.
    const auto daily = [&](CalcUnit unit, Money x, bool withRate) {
        return daysCalc(item, CalcMethod::LinkedDays, unit, x, days,
                        withRate ? itemRate(item.Rate1) : Decimal::fromInt(100));
    };
    if (kind == QLatin1String("1"))
        return daily(CalcUnit::Amount, item.vMoney, false);
    if (kind == QLatin1String("2"))
        return daily(CalcUnit::DailyWage, b.timeGub.times(8), true);
    if (kind == QLatin1String("3"))
        return daily(CalcUnit::HourlyWage, b.timeGub, true);
    if (const auto x = rateBase(kind, slot, b))
        return daily(x->first, x->second, true);
    return std::nullopt;
}

} // namespace

// Starts from the base pay and adds the chosen allowances whose Tong is "1". With a base of
// 2,000,000, a kind "6" item at 10 percent not paid by work days adds 200,000, giving 2,200,000.
Money ordinaryMonthlyWage(const PaySettings &settings, const EmployeePayInput &employee,
                          int workDays)
{
    Money ordinary = employee.Gibon;
    for (const AllowanceEntry &item : settings.items.allowances) {
        const int slot = slotOfCode(item.SuGongNo, kAllowanceSlots);
        // A code without a slot gives a negative index, so this test has to come before the arrays
        // are read.
        if (slot < 0 || !employee.selectedN[slot])
            continue;
        // Kinds "2" and "3" are paid from the hourly wage, which hourlyWage derives from this very
        // sum, so counting them would be circular.
        if (item.Tong != QLatin1String("1") || item.GuType == QLatin1String("2")
            || item.GuType == QLatin1String("3"))
            continue;
        // A forced amount stands for the whole month, so neither days nor rate apply to it.
        if (!employee.forcedN[slot].isZero()) {
            ordinary += employee.forcedN[slot];
            continue;
        }
        const int days = item.WorkDay ? workDays : 1;
        const Factor rate = Factor::percent(itemRate(item.Rate1));
        const QString &kind = item.GuType;
        if (kind == QLatin1String("1"))
            ordinary += item.vMoney.times(days);
        else if (kind == QLatin1String("4"))
            ordinary += product(employee.posiAmounts[slot], {Factor::count(days), rate});
        else if (kind == QLatin1String("5"))
            ordinary += product(employee.hobongAmounts[slot], {Factor::count(days), rate});
        else if (kind == QLatin1String("6"))
            ordinary += product(employee.Gibon, {Factor::count(days), rate});
        else if (kind == QLatin1String("7"))
            ordinary += product(employee.mYearGub, {Factor::count(days), rate});
    }
    return ordinary;
}

// The divisor is kMonthHours: an ordinary wage of 2,260,000 gives 10,000 an hour.
Money hourlyWage(Money ordinaryWage)
{
    return Won(ordinaryWage.dividedBy(kMonthHours));
}

std::optional<ItemCalc> allowanceCalc(const AllowanceEntry &item, int slot,
                                      const AllowanceBasis &basis)
{
    const WorkLinks links = WorkLinks::of(item);
    if (!links.any())
        return notLinked(item, slot, basis);
    const QList<AttendanceDay> &rows = basis.days;
    const bool ynHour = basis.settings.items.ynHourCodes.contains(item.SuGongNo);
    // A code listed in ynHourCodes is paid by hours even where the setting pays linked items by
    // days.
    if (basis.settings.CalcGunTae == 1 || ynHour)
        return byHours(item, slot, basis, linkedMinutes(rows, links, basis.settings),
                       jobPercents(basis.settings, basis.employee.JikNo));
    return byDays(item, slot, basis, countLinkedDays(rows, links));
}

std::optional<Money> allowanceAmount(const AllowanceEntry &item, int slot,
                                     const AllowanceBasis &basis)
{
    const auto c = allowanceCalc(item, slot, basis);
    return c ? std::optional<Money>(c->amount) : std::nullopt;
}

void fillAllowances(PayRow &row, const AllowanceBasis &basis)
{
    for (int slot = 0; slot < kAllowanceSlots; ++slot) {
        // Emptied first, so a slot no longer chosen or without a definition keeps no amount from
        // an earlier run.
        row.allowance[slot].reset();
        if (!basis.employee.selectedN[slot])
            continue;
        const AllowanceEntry *item = basis.settings.items.allowance(allowanceCode(slot));
        if (!item)
            continue;
        std::optional<ItemCalc> calc = allowanceCalc(*item, slot, basis);
        // A forced amount replaces the calculated one, and also fills the slot when the kind gave
        // no result.
        if (!basis.employee.forcedN[slot].isZero()) {
            calc = itemCalc(*item, CalcMethod::Forced, CalcUnit::Amount,
                          basis.employee.forcedN[slot], basis.employee.forcedN[slot]);
        }
        if (calc) {
            row.allowance[slot] = calc->amount;
            row.setCalc(*calc);
        }
    }
}

// The flags do not add up: two days test only MinDay2, and five days count as three and test only
// MinDay3. With no absence nothing changes.
void clearAbsenceItems(PayRow &row, const PayItemDefs &items, int absenceDays)
{
    const int n = std::min(absenceDays, 3);
    if (n <= 0)
        return;
    for (const AllowanceEntry &item : items.allowances) {
        const bool withheld = (n == 1 && item.MinDay1) || (n == 2 && item.MinDay2)
                              || (n == 3 && item.MinDay3);
        const int slot = slotOfCode(item.SuGongNo, kAllowanceSlots);
        if (withheld && slot >= 0 && row.allowance[slot]) {
            // Set to zero, not emptied, so the item stays in the row with a record that it was
            // withheld; the record keeps the real number of days, not the capped one.
            row.allowance[slot] = Money();
            ItemCalc c = itemCalc(item, CalcMethod::Withheld);
            c.days = absenceDays;
            row.setCalc(c);
        }
    }
}
