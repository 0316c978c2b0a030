/*
 * Checks exact money arithmetic on Money and Decimal: cutting, rates, division, overflow, text and
 * database values. Money counts in units of one ten-thousandth of a won held in an integer, so
 * tests compare units() wherever a lost fraction would matter. Tables pair inputs with results
 * worked out by hand, many of them chosen where rounding, binary doubles or 64-bit wrapping would
 * give a different answer.
 */
#include "data/Money.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Throws when the amount is past the range, as one of the overflow cases below expects.
Money won(std::int64_t w) { return Money::won(w); }
// For text known to parse: the optional is dereferenced unchecked, so bad text would be undefined
// behaviour.
Decimal dec(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }

TEST(MoneyTruncation, WonAndChonWonCutTowardZero)
{
    // Won cuts to tens and ChonWon to thousands. -1999.9999 gives -1990 and -1000; rounding down
    // instead of toward zero would give -2000 for both.
    struct Case { const char *amount; std::int64_t won; std::int64_t chonWon; };
    const Case cases[] = {
        {"9", 0, 0},           {"10", 10, 0},          {"-19", -10, 0},
        {"123.6", 120, 0},     {"-15", -10, 0},        {"999", 990, 0},
        {"250000", 250000, 250000}, {"1999.9999", 1990, 1000}, {"-1999.9999", -1990, -1000},
        {"-250999", -250990, -250000}, {"0", 0, 0},
    };
    for (const Case &c : cases) {
        const Money m = *Money::parse(QString::fromLatin1(c.amount));
        EXPECT_EQ(Won(m), won(c.won)) << c.amount;
        EXPECT_EQ(ChonWon(m), won(c.chonWon)) << c.amount;
    }
}

// Amounts where a binary double product loses a unit and the truncation then loses ten won.
TEST(MoneyProducts, RatesAreExact)
{
    struct Case { std::int64_t base; const char *pct; std::int64_t expectedWon; };
    const Case cases[] = {
        {2150000, "4.5", 96750},
        {200000, "1.15", 2300},      // 200000 * 1.15 / 100 = 2299.9999999999995 in doubles
        {1150000, "0.9", 10350},
        {3110000, "3.545", 110249},  // 110249.5 -> whole won 110249, Won 110240
        {1000000, "0.65", 6500},
        {4060000, "4.5", 182700},
        {-2150000, "4.5", -96750},
    };
    for (const Case &c : cases) {
        const Money r = won(c.base).percent(dec(c.pct));
        EXPECT_EQ(r.wholeWon(), c.expectedWon) << c.base << " x " << c.pct;
        EXPECT_EQ(Won(r), Won(won(c.expectedWon))) << c.base << " x " << c.pct;
    }
    // The binary product of that case really falls below 2,300, and Won would then give 2,290.
    volatile double rate = 1.15;
    EXPECT_LT(200000 * rate / 100, 2300.0);
}

TEST(MoneyProducts, FractionsAndDivisionsTruncateAtTheUnit)
{
    // The quotient is 9569.37799..., so the cut leaves 95693779 units, where rounding would give
    // 95693780.
    EXPECT_EQ(won(2000000).dividedBy(209).units(), 95693779);  // 9569.3779...
    EXPECT_EQ(won(100).fraction(1, 3).units(), 333333);
    EXPECT_EQ(won(-100).fraction(1, 3).units(), -333333);
    EXPECT_EQ(won(10000).times(dec("1.5")), won(15000));
    EXPECT_EQ(won(7).times(22), won(154));
}

// No operation wraps around: past the type's range (about 922 trillion won) each one throws.
TEST(MoneyProducts, NothingWrapsPastTheRange)
{
    // This is 9 * 10^18 units, just under the 64-bit limit of about 9.22 * 10^18, so even half as
    // much again is too large.
    const Money big = won(900000000000000);
    // Wrapped in functions so that each throw happens inside EXPECT_THROW and not while the table
    // is built. NaN needs its own case because comparisons with it are false, so a plain range
    // test could let it through.
    const std::function<Money()> overflowing[] = {
        [&] { return big + big; },
        [&] { return -big - big; },
        [&] { Money m = big; m += big; return m; },
        [&] { return big.times(2); },
        [&] { return big.percent(dec("150")); },
        [&] { return big.times(dec("1.5")); },
        [&] { return big.fraction(3, 2); },
        [] { return won(1000000000000000); },
        [] { return Money::fromDouble(1e15); },
        [] { return Money::fromDouble(std::numeric_limits<double>::quiet_NaN()); },
        [] { return Money::fromSql(QStringLiteral("abc")); },
    };
    for (std::size_t i = 0; i < std::size(overflowing); ++i)
        EXPECT_THROW(overflowing[i](), DataValueError) << "case " << i;
    // The same call passed the DataValueError check above, so MoneyOverflow must stay derived from
    // that type.
    EXPECT_THROW(big.times(2), MoneyOverflow);
    // Right up to the range it stays exact.
    EXPECT_EQ(big.percent(dec("100")), big);
    EXPECT_EQ((big - big).units(), 0);
    // The checked form reports bad input as an empty optional where fromSql throws. Blank text is
    // not bad input: it counts as zero.
    EXPECT_FALSE(Money::fromSqlChecked(QStringLiteral("abc")).has_value());
    EXPECT_FALSE(Money::fromSqlChecked(qlonglong(1000000000000000)).has_value());
    EXPECT_EQ(Money::fromSqlChecked(QStringLiteral("  ")), Money());
}

TEST(MoneyText, ParseAndFormat)
{
    // The plain text keeps the fraction, while the grouped one rounds to whole won with halves
    // away from zero: -1234.5 becomes -1,235.
    struct Case { const char *text; bool ok; std::int64_t units; const char *plain; const char *grouped; };
    const Case cases[] = {
        {"2,150,000", true, 21500000000, "2150000", "2,150,000"},
        {" -1234.5 ", true, -12345000, "-1234.5", "-1,235"},
        {"1234.9", true, 12349000, "1234.9", "1,235"},
        {"0.0001", true, 1, "0.0001", "0"},
        {"999", true, 9990000, "999", "999"},
        {"-1000", true, -10000000, "-1000", "-1,000"},
        {"", false, 0, "", ""},
        {"12a", false, 0, "", ""},
        {"1.2.3", false, 0, "", ""},
        {"0.00001", false, 0, "", ""},  // finer than the currency type holds
        {"-", false, 0, "", ""},
    };
    for (const Case &c : cases) {
        const auto m = Money::parse(QString::fromLatin1(c.text));
        // Must stop the test on a mismatch, since m is dereferenced below.
        ASSERT_EQ(m.has_value(), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(m->units(), c.units) << c.text;
        EXPECT_EQ(m->toString(), QString::fromLatin1(c.plain)) << c.text;
        EXPECT_EQ(m->toGrouped(), QString::fromLatin1(c.grouped)) << c.text;
    }
}

TEST(MoneySql, RoundTripsThroughVariants)
{
    EXPECT_EQ(Money::fromSql(QVariant(qlonglong(96750))), won(96750));
    EXPECT_EQ(Money::fromSql(QVariant(1234.5678)).units(), 12345678);
    EXPECT_EQ(Money::fromSql(QVariant(QStringLiteral("1234.5"))).units(), 12345000);
    EXPECT_EQ(Money::fromSql(QVariant()), Money());
    // A whole amount is stored as an integer; 12345 units, or 1.2345 won, must still survive the
    // round trip below.
    EXPECT_EQ(won(5).toSql().typeId(), QMetaType::LongLong);
    EXPECT_EQ(Money::fromSql(Money::fromUnits(12345).toSql()).units(), 12345);
}

TEST(DecimalParse, RatesFromSettingsText)
{
    // Unlike Money, Decimal refuses commas: 4,5 fails, and is not read as 45.
    struct Case { const char *text; bool ok; double value; };
    const Case cases[] = {
        {"4.5", true, 4.5}, {"3.275", true, 3.275}, {" 0.65 ", true, 0.65}, {"12", true, 12},
        {"", false, 0}, {"4,5", false, 0}, {"abc", false, 0}, {"1.", true, 1},
    };
    for (const Case &c : cases) {
        const auto d = Decimal::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(d.has_value(), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(d->toDouble(), c.value) << c.text;
    }
    EXPECT_EQ(Decimal::parse(QStringLiteral("3.275"))->toString(), QStringLiteral("3.275"));
}

} // namespace
