/*
 * Chains the daily-wage rule: one day's tax, times the days, dropped below a floor; local tax is a
 * separate step on the result.
 */
#include "payroll/DailyWageTax.h"

namespace {

constexpr std::int64_t kTaxFreePerDay = 150'000;
constexpr std::int64_t kNotWithheldBelow = 1'000;
// 6 % less the 55 % credit: 2.7 %, kept as a fraction so nothing is rounded on the way.
constexpr std::int64_t kRateNumerator = 27;
constexpr std::int64_t kRateDenominator = 1000;

Money toWholeWon(Money x)
{
    return Money::won(x.wholeWon());
}

}  // namespace

Money dayWageTax(Money dayWage)
{
    const Money taxable = dayWage - Money::won(kTaxFreePerDay);
    if (taxable <= Money())
        return Money();
    return toWholeWon(taxable.fraction(kRateNumerator, kRateDenominator));
}

Money withheldDailyTax(Money sumOfDayTaxes)
{
    return sumOfDayTaxes < Money::won(kNotWithheldBelow) ? Money() : sumOfDayTaxes;
}

Money localIncomeTax(Money incomeTax)
{
    return Won(incomeTax.dividedBy(10));
}

Money dailyWageTax(Money dailyWage, int workDays)
{
    if (workDays <= 0)
        return Money();
    // The day's tax is cut before it is multiplied: 180,000 won gives 810, so one day withholds
    // nothing and two withhold 1,620.
    return withheldDailyTax(dayWageTax(dailyWage).times(workDays));
}
