#include "payroll/Allowances.h"

#include "payroll/AttendanceMinutes.h"
#include "payroll/PayMath.h"

namespace {

constexpr int kMonthHours = 226;

// Kinds "4" to "8": the amount the rate applies to.
std::optional<Money> rateBase(const QString &kind, int slot, const AllowanceBasis &b)
{
    if (kind == QLatin1String("4"))
        return b.employee.posiAmounts[slot];
    if (kind == QLatin1String("5"))
        return b.employee.hobongAmounts[slot];
    if (kind == QLatin1String("6"))
        return b.base;
    if (kind == QLatin1String("7"))
        return b.employee.mYearGub;
    if (kind == QLatin1String("8"))
        return b.ordinaryWage;
    return std::nullopt;
}

std::optional<Money> notLinked(const AllowanceEntry &item, int slot, const AllowanceBasis &b)
{
    const QString &kind = item.GuType;
    const int days = item.WorkDay ? b.workDays : 1;
    if (kind == QLatin1String("1"))
        return item.vMoney.times(days);
    if (kind == QLatin1String("2"))
        return b.timeGub.times(8).times(days);
    if (kind == QLatin1String("3"))
        return Money();
    if (const auto x = rateBase(kind, slot, b))
        return Won(product(*x, {Factor::count(days), Factor::percent(itemRate(item.Rate1))}));
    return std::nullopt;
}

// Linked and paid by the weighted hours (weighted minutes x percent over 6,000).
std::optional<Money> byHours(const AllowanceEntry &item, int slot, const AllowanceBasis &b,
                             std::int64_t weighted)
{
    const QString &kind = item.GuType;
    const bool allHours = b.settings.CalcGunTae == 1;
    const Factor hours{weighted, 6000};
    const Factor rate = Factor::percent(itemRate(item.Rate1));
    if (kind == QLatin1String("1"))
        return Won(product(item.vMoney, {hours}));
    if (kind == QLatin1String("2"))
        return allHours ? Money() : Won(product(b.timeGub.times(8), {rate, hours}));
    if (kind == QLatin1String("3"))
        return allHours ? Won(product(b.timeGub, {hours})) : Won(product(b.timeGub, {rate, hours}));
    if (const auto x = rateBase(kind, slot, b))
        return Won(product(*x, {rate, hours}));
    return std::nullopt;
}

// Linked and paid by the days with linked work.
std::optional<Money> byDays(const AllowanceEntry &item, int slot, const AllowanceBasis &b,
                            int days)
{
    const QString &kind = item.GuType;
    const Factor d = Factor::count(days);
    const Factor rate = Factor::percent(itemRate(item.Rate1));
    if (kind == QLatin1String("1"))
        return Won(item.vMoney.times(days));
    if (kind == QLatin1String("2"))
        return Won(product(b.timeGub.times(8), {rate, d}));
    if (kind == QLatin1String("3"))
        return Won(product(b.timeGub, {rate, d}));
    if (const auto x = rateBase(kind, slot, b))
        return Won(product(*x, {d, rate}));
    return std::nullopt;
}

} // namespace

Money ordinaryMonthlyWage(const PaySettings &settings, const EmployeePayInput &employee,
                          int workDays)
{
    Money ordinary = employee.Gibon;
    for (const AllowanceEntry &item : settings.items.allowances) {
        const int slot = slotOfCode(item.SuGongNo, kAllowanceSlots);
        if (slot < 0 || !employee.selectedN[slot])
            continue;
        if (item.Tong != QLatin1String("1") || item.GuType == QLatin1String("2")
            || item.GuType == QLatin1String("3"))
            continue;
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

Money hourlyWage(Money ordinaryWage)
{
    return Won(ordinaryWage.dividedBy(kMonthHours));
}

std::optional<Money> allowanceAmount(const AllowanceEntry &item, int slot,
                                     const AllowanceBasis &basis)
{
    const WorkLinks links = WorkLinks::of(item);
    if (!links.any())
        return notLinked(item, slot, basis);
    const QList<AttendanceDay> &rows = basis.days;
    const bool ynHour = basis.settings.items.ynHourCodes.contains(item.SuGongNo);
    if (basis.settings.CalcGunTae == 1 || ynHour) {
        const auto weighted = weightedLinkedMinutes(rows, links, basis.settings,
                                                    basis.employee.JikNo);
        return byHours(item, slot, basis, weighted);
    }
    return byDays(item, slot, basis, countLinkedDays(rows, links));
}

void fillAllowances(PayRow &row, const AllowanceBasis &basis)
{
    for (int slot = 0; slot < kAllowanceSlots; ++slot) {
        row.allowance[slot].reset();
        if (!basis.employee.selectedN[slot])
            continue;
        const AllowanceEntry *item = basis.settings.items.allowance(allowanceCode(slot));
        if (!item)
            continue;
        row.allowance[slot] = allowanceAmount(*item, slot, basis);
        if (!basis.employee.forcedN[slot].isZero())
            row.allowance[slot] = basis.employee.forcedN[slot];
    }
}

void clearAbsenceItems(PayRow &row, const PayItemDefs &items, int absenceDays)
{
    const int n = std::min(absenceDays, 3);
    if (n <= 0)
        return;
    for (const AllowanceEntry &item : items.allowances) {
        const bool withheld = (n == 1 && item.MinDay1) || (n == 2 && item.MinDay2)
                              || (n == 3 && item.MinDay3);
        const int slot = slotOfCode(item.SuGongNo, kAllowanceSlots);
        if (withheld && slot >= 0 && row.allowance[slot])
            row.allowance[slot] = Money();
    }
}
