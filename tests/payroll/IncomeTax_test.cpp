/*
 * Checks the income tax and local income tax of a pay row: the taxable sum of its items, the daily
 * rule of pay form 05, the plain table look-up and the averaging of a bonus month. For the
 * averaging, bonusSpan finds the months since the previous bonus month. Their earlier incomes and
 * the month's own are averaged and looked up, and the tax found, times the months, less what was
 * already withheld, is the result. Notices go into the row, but the flags that they were given sit
 * in a BonusNoticeState, which must outlive the single call for a notice to come only once.
 */
#include "payroll/IncomeTax.h"

#include "PayFixture.h"

#include <gtest/gtest.h>

namespace {

// A bonus month row with averaging asked for (bonus paid, cbDivBonus unticked).
struct BonusFixture {
    PaySettings settings = paySettings();
    EmployeePayInput employee = monthlyEmployee();
    PayRow row;
    // Kept between calls of calc, so a second call finds the flags of the first and calculates
    // instead of giving the notice again.
    BonusNoticeState state;

    BonusFixture(const char *payMonth, QList<int> bonusMonths)
    {
        settings.divBonus = false;
        settings.bonusMonths = bonusMonths;
        row.PayMonth = QString::fromLatin1(payMonth);
        row.PayType = QStringLiteral("01");
        row.Bonus = won(2'000'000);
        row.DestTaxSo = won(4'000'000);
    }
    void prior(const char *from, int months, std::int64_t dest, std::int64_t tax)
    {
        // One row for each consecutive month beginning with from, all with the same income and
        // tax.
        for (int i = 0; i < months; ++i)
            employee.priorPays << PriorPay{addMonths(QString::fromLatin1(from), i), won(dest), won(tax)};
    }
    void calc() { calcIncomeTax(row, settings, employee, deliveredTable(), state); }
};

} // namespace

TEST(TaxableIncome, TaxKindsAndTheLimitOfPartlyFreeItems)
{
    // Base 2,000,000, a taxable allowance 100,000 and a meal allowance 150,000 free up to
    // 100,000: 2,150,000.
    PayItemDefs items;
    AllowanceEntry taxable = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"));
    AllowanceEntry meal = allowanceItem(QStringLiteral("N02"), QStringLiteral("1"));
    meal.GuTax = QStringLiteral("3");
    meal.TaxHando = won(100'000);
    AllowanceEntry free = allowanceItem(QStringLiteral("N03"), QStringLiteral("1"));
    free.GuTax = QStringLiteral("2");
    AllowanceEntry small = meal;  // within its limit
    small.SuGongNo = QStringLiteral("N04");
    items.allowances = {taxable, meal, free, small};
    PayRow row;
    row.baseAmount = won(2'000'000);
    row.allowance[0] = won(100'000);
    row.allowance[1] = won(150'000);
    row.allowance[2] = won(300'000);
    // 80,000 lies under the limit of 100,000 and adds nothing. If the whole limit were taken off,
    // the sum would drop by 20,000.
    row.allowance[3] = won(80'000);
    EXPECT_EQ(taxableIncome(row, items), won(2'150'000));
    row.Bonus = won(500'000);
    EXPECT_EQ(taxableIncome(row, items), won(2'650'000));
}

TEST(IncomeTax, PayForm05FollowsTheDailyWageRule)
{
    // 250,000 a day for 20 days: (250,000 - 150,000) x 2.7 % = 2,700 a day.
    PayRow row;
    row.PayType = QStringLiteral("05");
    // For this pay form Gibon holds the rate of one day. DestTaxSo is filled as well, but the
    // result follows from rate and days alone.
    row.Gibon = won(250'000);
    row.WorkDay = 20;
    row.DestTaxSo = won(5'000'000);
    BonusNoticeState state;
    calcIncomeTax(row, paySettings(), monthlyEmployee(), deliveredTable(), state);
    EXPECT_EQ(row.TaxSo, won(54'000));
    EXPECT_EQ(row.TaxJu, won(5'400));

    // The table is not asked, whatever the month's income: under 1,000 won nothing is withheld.
    row.Gibon = won(187'000);
    // (187,000 - 150,000) x 2.7 % = 999, one won short of the amount from which tax is withheld.
    row.WorkDay = 1;
    calcIncomeTax(row, paySettings(), monthlyEmployee(), deliveredTable(), state);
    EXPECT_EQ(row.TaxSo, won(0));
    EXPECT_EQ(row.TaxJu, won(0));

    // The review's recalculation of a stored row takes the same rule.
    const RowTax stored = rowIncomeTax({.PayType = QStringLiteral("05"), .Gibon = won(200'000),
                                        .WorkDay = 7, .DestTaxSo = won(1'400'000)},
                                       deliveredTable());
    // 1,350 a day x 7. A tenth of it is 945, cut to 940 for the local tax.
    EXPECT_EQ(stored.TaxSo, won(9'450));
    EXPECT_EQ(stored.TaxJu, won(940));
}

TEST(IncomeTax, MonthlyLookUpAndBonusMonthsWithoutAveraging)
{
    BonusFixture f("2026-08", {2, 8});
    f.settings.divBonus = true;  // the default: the whole month's income in the table
    f.employee.FamNo = 0;        // column p01
    f.row.DestTaxSo = won(2'000'000);
    f.calc();
    EXPECT_EQ(f.row.TaxSo, won(19'520));  // the 2,000-2,010 line, its lower bound included
    EXPECT_EQ(f.row.TaxJu, won(1'950));
    // These three are filled by the averaging and stay unset, not zero, without it.
    EXPECT_FALSE(f.row.MonthNum);
    EXPECT_FALSE(f.row.PreSo);
    EXPECT_FALSE(f.row.PreTaxSo);

    // Averaging is asked for here and the month is a bonus month, but with no bonus paid the plain
    // look-up applies.
    BonusFixture noBonus("2026-08", {2, 8});
    noBonus.row.Bonus = won(0);
    noBonus.row.DestTaxSo = won(2'000'000);
    noBonus.calc();
    EXPECT_EQ(noBonus.row.TaxSo, won(19'520));
}

TEST(BonusSpan, PreviousBonusMonthAndTheCasesAroundIt)
{
    // A span begins the month after the previous bonus month and includes the pay month: with
    // bonuses in 2 and 8, August 2026 looks back to February, so March to August makes 6. With a
    // single bonus month the previous one is a year back, giving 12. If it was just last month,
    // only the pay month is left.
    const struct {
        const char *pay;
        QList<int> months;
        bool warned;
        BonusSpan::Kind kind;
        const char *start;
        int monthNum;
    } cases[] = {
        {"2026-08", {2, 8}, false, BonusSpan::Kind::Averaged, "2026-03", 6},
        {"2027-01", {1, 7}, false, BonusSpan::Kind::Averaged, "2026-08", 6},
        {"2026-02", {2, 8}, false, BonusSpan::Kind::Averaged, "2025-09", 6},
        {"2026-06", {6}, false, BonusSpan::Kind::Averaged, "2025-07", 12},  // twelve back
        {"2026-03", {2, 3}, false, BonusSpan::Kind::PayMonthOnly, "2026-03", 1},
        {"2026-01", {12}, false, BonusSpan::Kind::PayMonthOnly, "2026-01", 1},
        {"2026-05", {}, false, BonusSpan::Kind::NoBonusMonth, nullptr, 0},
        {"2026-05", {}, true, BonusSpan::Kind::Averaged, "2025-01", 17},
        {"2026-01", {}, true, BonusSpan::Kind::Averaged, "2024-01", 25},
    };
    for (const auto &c : cases) {
        const BonusSpan span = bonusSpan(QString::fromLatin1(c.pay), c.months, c.warned);
        EXPECT_EQ(span.kind, c.kind) << c.pay;
        // Without a bonus month and before the notice there is no span, so the start is null and
        // only the kind is compared.
        if (c.start) {
            EXPECT_EQ(span.start, QString::fromLatin1(c.start)) << c.pay;
            EXPECT_EQ(monthsThrough(span.start, QString::fromLatin1(c.pay)), c.monthNum) << c.pay;
        }
    }
}

TEST(BonusAveraging, TheWorkedExample)
{
    // Span 2026-03 .. 2026-08: five earlier months of 2,000,000 taxed 20,000 each; average
    // Won(14,000,000 / 6) = 2,333,330 in the 2,330-2,340 line (30,130).
    BonusFixture f("2026-08", {2, 8});
    f.prior("2026-01", 7, 2'000'000, 20'000);  // 2026-01 .. 2026-07; before the span: not summed
    f.calc();
    EXPECT_EQ(f.row.PreSo, won(10'000'000));
    EXPECT_EQ(f.row.PreTaxSo, won(100'000));
    EXPECT_EQ(f.row.MonthNum, 6);
    // The tax on the average for six months is 180,780. Less the 100,000 withheld it leaves
    // 80,780, and a tenth of that, 8,078, is cut to 8,070.
    EXPECT_EQ(f.row.TaxSo, won(6 * 30'130 - 100'000));
    EXPECT_EQ(f.row.TaxJu, won(8'070));
    EXPECT_TRUE(f.row.notices.isEmpty());
}

TEST(BonusAveraging, JanuaryPayMonthReachesIntoTheYearBefore)
{
    BonusFixture f("2027-01", {1, 7});
    // August to December count, across the turn of the year, so the sums and the tax equal those
    // of the worked example.
    f.prior("2026-07", 6, 2'000'000, 20'000);  // 2026-07 is the bonus month itself: not summed
    f.calc();
    EXPECT_EQ(f.row.MonthNum, 6);
    EXPECT_EQ(f.row.PreSo, won(10'000'000));
    EXPECT_EQ(f.row.TaxSo, won(80'780));
}

TEST(BonusAveraging, MoreWithheldBeforeGivesANegativeTaxStoredAsIs)
{
    BonusFixture f("2026-08", {2, 8});
    f.prior("2026-03", 5, 2'000'000, 40'000);
    f.calc();
    // The 200,000 withheld exceeds the 180,780 due, and the difference of -19,220 is not raised to
    // zero.
    EXPECT_EQ(f.row.TaxSo, won(180'780 - 200'000));
    EXPECT_EQ(f.row.TaxJu, won(-1'920));  // -1,922 cut toward zero
}

TEST(BonusAveraging, PreviousBonusMonthJustBeforeTakesThePayMonthAlone)
{
    // On a bound the line the amount opens (이상/미만), as in every other look-up:
    // 2,000,000 is taxed 19,520.
    BonusFixture f("2026-03", {2, 3});
    f.row.DestTaxSo = won(2'000'000);
    f.calc();
    EXPECT_EQ(f.row.MonthNum, 1);
    // Zero, not unset: the averaging did run, over a span with no earlier month to sum.
    EXPECT_EQ(f.row.PreSo, won(0));
    EXPECT_EQ(f.row.PreTaxSo, won(0));
    EXPECT_EQ(f.row.TaxSo, won(19'520));
    EXPECT_EQ(f.row.TaxJu, won(1'950));
    EXPECT_TRUE(f.row.notices.isEmpty());
    // A span of one month needs no earlier row, so the lack of prior pays gives no notice.
    EXPECT_FALSE(f.state.NoPriorPayWarned);
}

TEST(BonusAveraging, WithoutARowForTheFirstMonthTheNoticeComesOnceThenWhateverRowsExist)
{
    BonusFixture f("2026-08", {2, 8});
    // The row of the span's first month decides: four later rows do not prevent the notice.
    f.prior("2026-04", 4, 2'000'000, 20'000);  // 2026-03 missing
    f.calc();
    EXPECT_EQ(f.row.notices, QStringList{kNoPriorPayNotice});
    EXPECT_TRUE(f.state.NoPriorPayWarned);
    // The call that gives the notice leaves the tax unset, so the row has none until it is
    // calculated again.
    EXPECT_FALSE(f.row.TaxSo);
    EXPECT_FALSE(f.row.TaxJu);
    EXPECT_FALSE(f.row.PreSo);
    EXPECT_FALSE(f.row.MonthNum);

    // The next employee: averaged over the four rows there are, still over six months.
    f.row.notices.clear();
    f.calc();
    EXPECT_TRUE(f.row.notices.isEmpty());
    EXPECT_EQ(f.row.PreSo, won(8'000'000));
    EXPECT_EQ(f.row.MonthNum, 6);
    // Won(12,000,000 / 6) = 2,000,000: on the bound, the 2,000-2,010 line.
    EXPECT_EQ(f.row.TaxSo, won(6 * 19'520 - 80'000));
}

TEST(BonusAveraging, WithoutAnyBonusMonthTheNoticeComesOnceThenFromJanuaryOfTheYearBefore)
{
    BonusFixture f("2026-03", {});
    f.calc();
    // There are no prior pays either, yet only the notice about the bonus months comes, because
    // without a span no first month can be looked for.
    EXPECT_EQ(f.row.notices, QStringList{kNoBonusMonthNotice});
    EXPECT_TRUE(f.state.NoBonusMonthWarned);
    EXPECT_FALSE(f.row.TaxSo);
    EXPECT_FALSE(f.row.TaxJu);

    f.row.notices.clear();
    f.prior("2025-01", 14, 1'000'000, 10'000);  // 2025-01 .. 2026-02
    f.calc();
    EXPECT_TRUE(f.row.notices.isEmpty());
    // 2025-01 to 2026-03, the pay month included. The 14 earlier rows make up the two sums below.
    EXPECT_EQ(f.row.MonthNum, 15);
    EXPECT_EQ(f.row.PreSo, won(14'000'000));
    EXPECT_EQ(f.row.PreTaxSo, won(140'000));
}
