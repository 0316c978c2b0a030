/*
 * Checks how calculatePremium turns a yearly bonus, monthly item amounts, the items' tax rules and
 * the settings into a base and a premium, or into a status that refuses one. A table runs the
 * three insurances through shared rates and item rules, so its expected figures rest on defaults()
 * and taxes(). Further tests single out the order of cutting and bounding, the matching of
 * deduction codes, the refusals with their messages, and the digit check for setting texts.
 */
#include "insurance/PremiumCalculator.h"

#include <gtest/gtest.h>

namespace {

Money won(std::int64_t w) { return Money::won(w); }
// The text must parse, since the result is dereferenced without a look at whether there is one.
Decimal dec(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }

// The rates and bounds the payroll settings screen offers by default.
PremiumSettings defaults()
{
    PremiumSettings s;
    s.lawKuk = dec("4.5");
    s.lawGo = dec("0.65");
    s.lawGun = dec("2.995");
    // Care is charged on the health premium at twice this rate: 3.275 gives 6.55%, so a cut health
    // premium of 56,810 adds 3,721.06, cut to 3,720.
    s.lawJangKi = dec("3.275");
    s.minWonKuk = won(250000);
    s.maxWonKuk = won(3980000);
    s.minWonGun = won(280000);
    s.maxWonGun = won(78100000);
    return s;
}

// N01 taxable, N02 non-taxable, N03 partly non-taxable up to 100,000, N04 taxable but left out
// of the employment-insurance base, N05 partly non-taxable and left out.
ItemTaxes taxes()
{
    // Gibon has no entry, so base pay in the cases below counts whole as an unknown code.
    return {{"N01", {"1", {}, false}},
            {"N02", {"2", {}, false}},
            {"N03", {"3", won(100000), false}},
            {"N04", {"1", {}, true}},
            {"N05", {"3", won(100000), true}},
            {"G01", {"1", {}, false}},
            {"G02", {"1", {}, false}}};
}

// annualBonus is for a year and enters the base as a twelfth, while the item amounts are already
// monthly. base is the amount after deductions, cuts and bounds.
struct Case {
    const char *what;
    InsuKind kind;
    std::int64_t annualBonus;
    QList<InsuItem> items;
    std::int64_t base;
    std::int64_t premium;
};

InsuItem item(const char *code, std::int64_t amount) { return {code, {}, Money::won(amount)}; }

TEST(PremiumCalculator, TableOfCases)
{
    using K = InsuKind;
    // Two cuts are easy to mix up. A bonus of 1,234,567 gives 102,880.58 a month, cut to 102,880,
    // and pay of 1,000,009 is cut to 1,000,000; the pension then cuts the sum 1,102,880 to
    // 1,102,000. Employment and health leave the sum at 10 won and cut the premium: 2,050,000 x
    // 0.65% = 13,325 becomes 13,320.
    const Case cases[] = {
        // The worked example: 100,000 of bonus, 1,234,560 of base pay and 50,000 above the limit.
        {"worked example", K::Kuk, 1200000, {item("Gibon", 1234560), item("N03", 150000)},
         1384000, 62280},
        {"pension: non-taxable adds nothing", K::Kuk, 0,
         {item("Gibon", 1000000), item("N02", 200000)}, 1000000, 45000},
        {"pension: partly non-taxable under its limit adds 0, not less", K::Kuk, 0,
         {item("Gibon", 1000000), item("N03", 80000)}, 1000000, 45000},
        {"pension: left out of employment insurance still counts", K::Kuk, 0,
         {item("Gibon", 2000000), item("N04", 300000)}, 2300000, 103500},
        {"pension: above the highest income", K::Kuk, 0, {item("Gibon", 5000000)}, 3980000,
         179100},
        {"pension: below the lowest income", K::Kuk, 0, {item("Gibon", 200000)}, 250000, 11250},
        {"pension: amounts cut to 10 won, the base to 1,000", K::Kuk, 1234567,
         {item("Gibon", 1000009)}, 1102000, 49590},
        {"employment: left out of its base", K::Go, 0,
         {item("Gibon", 2000000), item("N04", 300000), item("N05", 300000)}, 2000000, 13000},
        {"employment: partly non-taxable above its limit", K::Go, 0,
         {item("Gibon", 2000000), item("N03", 150000), item("N02", 50000)}, 2050000, 13320},
        {"employment: no bounds and no thousand-won cut", K::Go, 0, {item("Gibon", 10000005)},
         10000000, 65000},
        {"employment: unknown item counts whole", K::Go, 0, {item("Gibon", 1234567)}, 1234560,
         8020},
        {"health: premiums come off its base", K::Gun, 0,
         {item("Gibon", 2000000), item("G01", 90000), item("G02", 13000)}, 1897000, 60530},
        {"health: the deduction can bring the lowest pay into play", K::Gun, 0,
         {item("Gibon", 300000), item("G01", 30000), item("G02", 1950)}, 280000, 8920},
        {"health: no thousand-won cut", K::Gun, 0, {item("Gibon", 1234567)}, 1234560, 39390},
        {"health: rows deleted take nothing off", K::Gun, 0, {item("Gibon", 2000000)}, 2000000,
         63820},
        {"health: above the highest pay", K::Gun, 0, {item("Gibon", 90000000)}, 78100000,
         2492300},
    };
    for (const Case &c : cases) {
        // The count 3 just says that pay was loaded; it neither multiplies nor divides the
        // amounts.
        const PremiumResult r =
            calculatePremium(c.kind, won(c.annualBonus), c.items, taxes(), defaults(), 3);
        ASSERT_EQ(r.status, PremiumResult::Status::Calculated) << c.what;
        EXPECT_EQ(r.base, won(c.base)) << c.what;
        EXPECT_EQ(r.premium, won(c.premium)) << c.what;
    }
}

TEST(PremiumCalculator, ThousandWonCutComesBeforeTheBounds)
{
    PremiumSettings s = defaults();
    // The bound is no multiple of 1,000, which makes the order visible: bounding first would leave
    // 250,700 alone and then cut it to 250,000, under the minimum.
    s.minWonKuk = won(250500);
    // 250,700 is cut to 250,000 first, which lies under the bound: the bound applies.
    const PremiumResult r =
        calculatePremium(InsuKind::Kuk, {}, {item("Gibon", 250700)}, taxes(), s, 1);
    EXPECT_EQ(r.base, won(250500));
    EXPECT_EQ(r.premium, won(11270));  // 11,272.5 cut to 10 won
}

TEST(PremiumCalculator, HealthDeductionRowsAreKnownWhateverTheirCase)
{
    // 2,000,000 - 90,000 - 13,000 = 1,897,000, the same base that the upper-case codes give in the
    // table.
    const QList<InsuItem> items{item("Gibon", 2000000), item("g01", 90000), item("g02", 13000)};
    const PremiumResult r = calculatePremium(InsuKind::Gun, {}, items, {}, defaults(), 1);
    EXPECT_EQ(r.base, won(1897000));
}

TEST(PremiumCalculator, NothingBeforeAveragesAndRefusalsForMissingBounds)
{
    using S = PremiumResult::Status;
    const QList<InsuItem> items{item("Gibon", 2000000)};
    EXPECT_EQ(calculatePremium(InsuKind::Kuk, {}, items, {}, defaults(), 0).status, S::NotLoaded);

    // Both pairs are checked whatever the kind, the pension's first.
    for (InsuKind kind : {InsuKind::Kuk, InsuKind::Go, InsuKind::Gun}) {
        PremiumSettings noKuk = defaults();
        // One bound of the pair is enough to refuse, and with the health minimum gone too the
        // pension's status still wins.
        noKuk.maxWonKuk = Money();
        noKuk.minWonGun = Money();
        EXPECT_EQ(calculatePremium(kind, {}, items, {}, noKuk, 1).status, S::KukBoundsMissing);
        PremiumSettings noGun = defaults();
        noGun.maxWonGun = Money();
        EXPECT_EQ(calculatePremium(kind, {}, items, {}, noGun, 1).status, S::GunBoundsMissing);
    }
    EXPECT_EQ(premiumMessage(S::KukBoundsMissing),
              QStringLiteral("기초정보->급여관련 사업장설정 메뉴에서 국민연금 소득월액의 최저 및 "
                             "최고 금액을 바르게 입력하세요"));
    EXPECT_EQ(premiumMessage(S::GunBoundsMissing),
              QStringLiteral("기초정보->급여관련 사업장설정 메뉴에서 건강보험 보수월액의 최저 및 "
                             "최고 금액을 바르게 입력하세요"));
    EXPECT_EQ(premiumMessage(S::Calculated), QString());
}

TEST(PremiumSettingsText, DigitsAreTheAsciiDigitsAlone)
{
    // An empty text passes because it holds no other character, so true alone does not promise a
    // number.
    EXPECT_TRUE(isDigits(QString()));
    EXPECT_TRUE(isDigits(QStringLiteral("250000")));
    EXPECT_FALSE(isDigits(QStringLiteral("250,000")));
    EXPECT_FALSE(isDigits(QStringLiteral("１２")));  // full-width digits are not "0" to "9"
}

}  // namespace
