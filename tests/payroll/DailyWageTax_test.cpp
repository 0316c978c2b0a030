#include "payroll/DailyWageTax.h"

#include <gtest/gtest.h>

namespace {

Money won(std::int64_t w) { return Money::won(w); }
Decimal units(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }

}  // namespace

TEST(DailyWageTax, OneDaysTaxIsTwoPointSevenPercentAboveTheFreeAmountCutToTheWon)
{
    const struct {
        std::int64_t wage, tax;
    } cases[] = {
        {100'000, 0},
        {150'000, 0},    // the free amount itself
        {150'037, 0},    // 0.999
        {150'038, 1},    // 1.026
        {187'037, 999},  // 998.999 would be 998 if the rate were rounded through a double
        {187'000, 999},
        {200'000, 1'350},
        {250'000, 2'700},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dayWageTax(won(c.wage)), won(c.tax)) << c.wage;
    // A fraction of a won in the wage is taxed as it is, the tax cut afterwards.
    EXPECT_EQ(dayWageTax(Money::parse("150037.1").value()), won(1));
}

TEST(DailyWageTax, TheMonthsSumIsNotWithheldUnderOneThousandWon)
{
    const struct {
        std::int64_t rate;
        const char *days[8];
        std::int64_t incomeTax, localTax;
    } cases[] = {
        {200'000, {"1", "1", "1", "1", "1", "1", "1"}, 9'450, 940},  // 1,350 a day
        {187'000, {"1"}, 0, 0},                 // 999: not withheld
        {187'000, {"1", "1"}, 1'998, 190},      // two such days
        {80'000, {"1", "0.5", "1"}, 0, 0},      // the worked example of the wage run
        // A half day's wage is half the rate: 200,000 on half a day lies under the free amount.
        {400'000, {"0.5", "1"}, 1'350 + 6'750, 810},
        {400'000, {"0.5", "0.5"}, 2'700, 270},
        // Units are per day: 7 units on one day are one day's wage of 1,400,000.
        {200'000, {"7"}, 33'750, 3'370},
    };
    for (const auto &c : cases) {
        Money sum;
        for (const char *d : c.days) {
            if (d)
                sum += dayWageTax(won(c.rate).times(units(d)));
        }
        const Money tax = withheldDailyTax(sum);
        EXPECT_EQ(tax, won(c.incomeTax)) << c.rate << " " << c.days[0];
        EXPECT_EQ(localIncomeTax(tax), won(c.localTax)) << c.rate << " " << c.days[0];
    }
}

TEST(DailyWageTax, PayForm05IsTheDailyRateTimesTheWorkingDays)
{
    EXPECT_EQ(dailyWageTax(won(250'000), 20), won(54'000));
    EXPECT_EQ(localIncomeTax(won(54'000)), won(5'400));
    EXPECT_EQ(dailyWageTax(won(187'000), 1), won(0));
    EXPECT_EQ(dailyWageTax(won(187'000), 2), won(1'998));
    EXPECT_EQ(dailyWageTax(won(150'000), 31), won(0));
    EXPECT_EQ(dailyWageTax(won(250'000), 0), won(0));
}
