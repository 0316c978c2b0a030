/*
 * Checks what the deductions of a pay row come to: the three statutory premiums, items calculated
 * by kind, items tied to attendance, and the forced amounts that replace them. Apart from the
 * bounds test, each test starts from one fixture of settings, employee and row, changes the fields
 * its case needs, then calls a premium function, deductionAmount for one item, or fillDeductions
 * for the whole row. The basis is built anew at each call, so changes made to the fixture
 * beforehand count. An empty optional means that no amount results, which the tests keep apart
 * from an amount of zero.
 */
#include "payroll/Deductions.h"

#include "PayFixture.h"

#include <gtest/gtest.h>

namespace {

struct DeductionFixture {
    PaySettings settings = paySettings();
    EmployeePayInput employee = monthlyEmployee();
    PayRow row;

    DeductionFixture()
    {
        // TimeGub, the base, ordinaryWage, DestTaxSo and mYearGub all differ, so an amount
        // calculated from the wrong one shows up as a wrong result.
        row.baseAmount = row.Gibon = won(2'000'000);
        row.TimeGub = won(9'290);
        row.ordinaryWage = won(2'100'000);
        row.DestTaxSo = won(2'150'000);
        employee.mYearGub = won(3'000'000);
    }
    std::optional<Money> amount(const DeductionEntry &item) const
    {
        // The 20 is the number of days by which a per-day item is multiplied: 10,005 x 20 =
        // 200,100 in the table of kinds.
        return deductionAmount(item, DeductionBasis{settings, employee, row, 20});
    }
    void fill() { fillDeductions(row, DeductionBasis{settings, employee, row, 20}); }
};

} // namespace

TEST(Premiums, TheWorkedExampleWithTheDefaultRates)
{
    DeductionFixture f;
    EXPECT_EQ(nationalPension(won(2'150'000), f.settings), won(96'750));
    EXPECT_EQ(healthInsurance(won(2'150'000), f.settings), won(64'390 + 4'210));

    // Base 2,000,000, a taxable allowance 100,000 and a meal allowance 150,000 free of tax
    // up to 100,000: 2,150,000 x 0.65 % = 13,975, cut to 13,970.
    AllowanceEntry taxable = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"));
    AllowanceEntry meal = allowanceItem(QStringLiteral("N02"), QStringLiteral("1"));
    meal.GuTax = QStringLiteral("3");
    meal.TaxHando = won(100'000);
    f.settings.items.allowances = {taxable, meal};
    f.row.allowance[0] = won(100'000);
    f.row.allowance[1] = won(150'000);
    EXPECT_EQ(employmentInsurance(f.row, f.settings), won(13'970));
}

TEST(Premiums, IncomeBoundsOfPensionAndHealthInsurance)
{
    // Income outside the bounds is replaced by the nearer bound before the rate applies: 100,000
    // counts as 250,000 for the pension, and 250,000 x 4.5 % = 11,250. Health insurance has bounds
    // of its own, and its premium is written as the sum of its two parts.
    const PaySettings s = paySettings();
    EXPECT_EQ(nationalPension(won(100'000), s), won(11'250));      // of 250,000
    EXPECT_EQ(nationalPension(won(5'000'000), s), won(179'100));   // of 3,980,000
    EXPECT_EQ(nationalPension(won(3'980'000), s), won(179'100));
    EXPECT_EQ(healthInsurance(won(100'000), s), won(8'380 + 540));             // of 280,000
    EXPECT_EQ(healthInsurance(won(90'000'000), s), won(2'339'090 + 153'210));  // of 78,100,000
}

TEST(Premiums, EmploymentInsuranceLeavesOutNonTaxableAndExcludedItems)
{
    DeductionFixture f;
    // The bonus counts in full. Of the four allowances only N01 does: N02 is excluded by ynGoyong,
    // N03 is free through tax kind 2, and the 100,000 of N04 stays within its limit of 200,000.
    f.row.Bonus = won(500'000);
    AllowanceEntry taxable = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"));
    AllowanceEntry excluded = allowanceItem(QStringLiteral("N02"), QStringLiteral("1"));
    excluded.ynGoyong = true;
    AllowanceEntry free = allowanceItem(QStringLiteral("N03"), QStringLiteral("1"));
    free.GuTax = QStringLiteral("2");
    AllowanceEntry withinLimit = allowanceItem(QStringLiteral("N04"), QStringLiteral("1"));
    withinLimit.GuTax = QStringLiteral("3");
    withinLimit.TaxHando = won(200'000);
    f.settings.items.allowances = {taxable, excluded, free, withinLimit};
    for (int i = 0; i < 4; ++i)
        f.row.allowance[i] = won(100'000);
    // 2,000,000 + 500,000 + 100,000 = 2,600,000 x 0.65 % = 16,900.
    EXPECT_EQ(employmentInsurance(f.row, f.settings), won(16'900));
}

TEST(BuiltInDeductions, CalculatedOrTheStoredPremiumAndForcedAmountsReplace)
{
    DeductionFixture f;
    // G01, G02 and G03 fill deduction[0], [1] and [2] with pension, employment insurance and
    // health insurance, in that order.
    for (const char *code : {"G01", "G02", "G03"})
        give(f.settings, f.employee, deductionItem(QString::fromLatin1(code), QStringLiteral("0")));
    f.employee.LawKuk = won(90'000);
    f.employee.LawGo = won(12'000);
    f.employee.LawGun = won(70'000);
    f.fill();
    EXPECT_EQ(f.row.deduction[0], won(90'000));
    EXPECT_EQ(f.row.deduction[1], won(12'000));
    EXPECT_EQ(f.row.deduction[2], won(70'000));

    // Switched on, the premiums are calculated and the stored ones ignored. The pension starts
    // from DestTaxSo, 2,150,000 x 4.5 % = 96,750, but employment insurance from the row's own pay
    // items, here the base alone. The same row is filled again, so the earlier results must be
    // overwritten.
    f.settings.ynLawKuk = f.settings.ynLawGo = f.settings.ynLawGun = true;
    f.fill();
    EXPECT_EQ(f.row.deduction[0], won(96'750));
    EXPECT_EQ(f.row.deduction[1], won(13'000));  // 2,000,000 x 0.65 %
    EXPECT_EQ(f.row.deduction[2], won(68'600));

    // Index 2 is G03. A forced amount wins even over a calculated premium.
    f.employee.forcedG[2] = won(55'555);
    f.fill();
    EXPECT_EQ(f.row.deduction[2], won(55'555));
}

TEST(Deductions, NotLinkedByKind)
{
    // Kind 1 takes the item's own amount and kind 2 eight hours at 9,290 = 74,320. Kinds 6, 7 and
    // 8 take 1.5 % of the base, mYearGub and ordinaryWage. Kinds 3 to 5 give zero here, while 0
    // and 9 give no amount at all.
    const struct {
        const char *kind;
        bool perDay;
        std::optional<std::int64_t> amount;
    } cases[] = {
        {"1", false, 10'005},  {"1", true, 200'100},      // 20 days, not cut to 10 won
        {"2", false, 74'320},  {"2", true, 1'486'400},
        {"3", true, 0},        {"4", true, 0},       {"5", true, 0},
        {"6", false, 30'000},  {"6", true, 600'000},      // 1.5 % of the base
        {"7", false, 45'000},  {"8", false, 31'500},
        {"0", false, {}},      {"9", false, {}},          // kind "0" of G04 is no premium
    };
    for (const auto &c : cases) {
        DeductionFixture f;
        DeductionEntry item = deductionItem(QStringLiteral("G04"), QString::fromLatin1(c.kind),
                                            won(10'005), "1.5");
        item.WorkDay = c.perDay;
        const auto amount = f.amount(item);
        // This has to stop the test on a mismatch, because the next check dereferences the
        // optional.
        ASSERT_EQ(amount.has_value(), c.amount.has_value()) << c.kind;
        if (c.amount)
            EXPECT_EQ(*amount, won(*c.amount)) << c.kind << (c.perDay ? " per day" : "");
    }
}

TEST(Deductions, LinkedToAttendanceInBothModesWithThresholdAndDaysNotDeducted)
{
    // By days, the threshold is compared with the full absence and minDayMin comes off afterwards:
    // 3 days less 2 still reach the threshold of 3 and leave 1 x 50,000. By hours minDayMin has no
    // effect: 3 days give 1.5 + 24 = 25.5 hours, or 1,275,000, with 0 as with 2. A threshold of 0
    // leaves the absence days out in both modes.
    const struct {
        int calcGunTae;
        int minDay;     // threshold of job type "01"
        int minDayMin;  // days not deducted
        int absence;
        std::int64_t amount;
    } cases[] = {
        // By days: "결근공제" of 50,000 a day from 3 days on.
        {0, 3, 0, 2, 0},        {0, 3, 0, 3, 150'000}, {0, 3, 0, 4, 200'000},
        {0, 3, 1, 4, 150'000},  {0, 3, 2, 4, 100'000}, {0, 3, 2, 3, 50'000},
        {0, 0, 0, 4, 0},        // no absence deduction for the job type
        // By hours, 1:30 missed: below the threshold the missed hours only, from it on 8
        // hours more per absence day.
        {1, 3, 0, 0, 75'000},   {1, 3, 0, 2, 75'000},  {1, 3, 0, 3, 1'275'000},
        {1, 3, 2, 3, 1'275'000}, {1, 0, 0, 4, 75'000},
    };
    for (const auto &c : cases) {
        DeductionFixture f;
        f.settings.CalcGunTae = c.calcGunTae;
        f.settings.gunTae01.MinDay = c.minDay;
        f.settings.gunTae01.MinDayMin = c.minDayMin;
        f.row.MinDay = c.absence;
        // Set in both modes but counted by hours only, where 1.5 x 50,000 = 75,000 is due even
        // without an absence day.
        f.row.minTimeMinutes = 90;
        DeductionEntry item = deductionItem(QStringLiteral("G04"), QStringLiteral("1"), won(50'000));
        item.MinTime = true;
        EXPECT_EQ(f.amount(item), won(c.amount))
            << "mode " << c.calcGunTae << " threshold " << c.minDay << " less " << c.minDayMin
            << " absent " << c.absence;
    }
}

TEST(Deductions, LinkedKindsByMode)
{
    // The mode decides which kinds apply: kind 2 gives an amount by days only, kind 3 by hours
    // only. Results by hours are cut to 10 won: 10,005 x 32.75 = 327,663.75 becomes 327,660.
    const struct {
        int calcGunTae;
        const char *kind;
        std::optional<std::int64_t> amount;
    } cases[] = {
        // By days, 4 absence days (threshold 3).
        {0, "1", 40'020}, {0, "2", 297'280}, {0, "3", {}}, {0, "4", {}}, {0, "5", {}},
        {0, "6", 120'000}, {0, "7", 180'000}, {0, "8", 126'000},
        // By hours: 0:45 missed + 32 hours for the 4 days = 32.75 hours.
        {1, "1", 327'660}, {1, "2", {}}, {1, "3", 304'240}, {1, "4", {}}, {1, "5", {}},
        {1, "6", 982'500}, {1, "7", 1'473'750}, {1, "8", 1'031'620},
    };
    for (const auto &c : cases) {
        DeductionFixture f;
        f.settings.CalcGunTae = c.calcGunTae;
        f.row.MinDay = 4;
        f.row.minTimeMinutes = 45;
        DeductionEntry item = deductionItem(QStringLiteral("G05"), QString::fromLatin1(c.kind),
                                            won(10'005), "1.5");
        item.MinTime = true;
        const auto amount = f.amount(item);
        ASSERT_EQ(amount.has_value(), c.amount.has_value()) << c.calcGunTae << " " << c.kind;
        if (c.amount)
            EXPECT_EQ(*amount, won(*c.amount)) << c.calcGunTae << " " << c.kind;
    }
}

TEST(Deductions, JobTypesOtherThanTheFirstUseTheSecondSettings)
{
    DeductionFixture f;
    f.employee.JikNo = QStringLiteral("05");
    f.settings.gunTae01.MinDay = 5;
    f.settings.gunTae02.MinDay = 2;
    // Two days reach the second threshold but not the first, so 2 x 50,000 can only come from
    // gunTae02.
    f.row.MinDay = 2;
    DeductionEntry item = deductionItem(QStringLiteral("G04"), QStringLiteral("1"), won(50'000));
    item.MinTime = true;
    EXPECT_EQ(f.amount(item), won(100'000));
}

TEST(FillDeductions, ForcedAmountsOfSelectedCodesEvenWhenNotDefined)
{
    DeductionFixture f;
    give(f.settings, f.employee, deductionItem(QStringLiteral("G04"), QStringLiteral("1"), won(10'000)));
    f.employee.selectedG[5] = true;        // G06 not defined
    f.employee.forcedG[5] = won(7'000);
    f.employee.forcedG[6] = won(8'000);    // G07 not selected
    f.employee.selectedG[7] = true;        // G08 neither defined nor forced
    f.fill();
    EXPECT_EQ(f.row.deduction[3], won(10'000));
    EXPECT_EQ(f.row.deduction[5], won(7'000));
    // Unset, not zero: a forced amount without the selection is ignored, and a selection with
    // neither definition nor forced amount yields nothing.
    EXPECT_FALSE(f.row.deduction[6]);
    EXPECT_FALSE(f.row.deduction[7]);
}
