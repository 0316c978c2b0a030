/*
 * Checks the monthly income tax looked up by pay and number of dependants. A small hand-made table
 * covers the bracket bounds and the choice of column, and the delivered table covers the rules
 * past eleven dependants and from ten million won. The last test adds versions to a database and
 * checks which one TaxTable::load picks for a month. Amounts are whole won throughout.
 */
#include "payroll/TaxTable.h"

#include "PayFixture.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Two adjacent brackets: 2,000,000..2,010,000 and 2,010,000..2,020,000 won.
TaxTable twoBrackets()
{
    QList<std::int64_t> low, high;
    // Position i holds the tax for i + 1 dependants, from 20,000 down to 10,000 in the upper
    // bracket. The lower bracket is 1,000 less in the same column, so its tax for one equals the
    // upper bracket's for two; the bound tests therefore keep to one dependant.
    for (int i = 0; i < 11; ++i) {
        low << 19'000 - 1'000 * i;
        high << 20'000 - 1'000 * i;
    }
    return TaxTable(QStringLiteral("2026-02"),
                    {{2'010'000, 2'020'000, high}, {2'000'000, 2'010'000, low}});
}

// Adds a version with a single bracket, 2,000,000 to 2,010,000, taxed for one dependant only. A
// failed ASSERT leaves this helper but not the test that called it.
void addVersion(const QSqlDatabase &db, const QString &ydate, std::int64_t tax)
{
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QStringLiteral(
        "insert into lawSo (ydate, above, under, p01, p02, p03, p04, p05, p06, p07, p08, p09, "
        "p10, p11) values (?, 2000000, 2010000, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)")));
    q.addBindValue(ydate);
    // Where std::int64_t is long, QVariant has no constructor for it, hence the cast.
    q.addBindValue(qlonglong(tax));
    ASSERT_TRUE(q.exec());
}

} // namespace

// The statute's table reads 이상/미만: a pay on a shared bound belongs to the bracket it opens.
TEST(TaxTable, ABoundBelongsToTheBracketItOpens)
{
    const TaxTable t = twoBrackets();
    EXPECT_EQ(t.monthlyTax(won(2'010'000), 1), won(20'000));
    EXPECT_EQ(t.monthlyTax(won(2'009'999), 1), won(19'000));
    EXPECT_EQ(t.monthlyTax(won(2'005'000), 1), won(19'000));
    // The lowest bound is in the table, the top bound is not.
    EXPECT_EQ(t.monthlyTax(won(2'000'000), 1), won(19'000));
    // No bracket opens at 2,020,000, so the lookup finds none and gives 0, as it does below the
    // lowest bound.
    EXPECT_EQ(t.monthlyTax(won(2'020'000), 1), won(0));
    EXPECT_EQ(t.monthlyTax(won(500'000), 1), won(0));
}

TEST(TaxTable, FamilyCountSelectsTheColumnAndZeroCountsAsOne)
{
    const TaxTable t = twoBrackets();
    // A count of 0 must not reach for a column before the first.
    EXPECT_EQ(t.monthlyTax(won(2'015'000), 0), won(20'000));
    EXPECT_EQ(t.monthlyTax(won(2'015'000), 1), won(20'000));
    EXPECT_EQ(t.monthlyTax(won(2'015'000), 3), won(18'000));
    EXPECT_EQ(t.monthlyTax(won(2'015'000), 11), won(10'000));
}

TEST(TaxTable, MoreThanElevenDependantsFollowTheStatute)
{
    // The 4,000-4,020 line: 11 dependants 23,070, 10 dependants 28,320.
    const TaxTable &t = deliveredTable();
    EXPECT_EQ(t.monthlyTax(won(4'000'000), 11), won(23'070));
    // Each dependant past the eleventh takes off the step between ten and eleven, 28,320 - 23,070
    // = 5,250. Fifteen leave 23,070 - 4 x 5,250 = 2,070; sixteen would give -3,180, which becomes
    // 0.
    EXPECT_EQ(t.monthlyTax(won(4'000'000), 12), won(17'820));
    EXPECT_EQ(t.monthlyTax(won(4'010'000), 12), won(17'820));
    EXPECT_EQ(t.monthlyTax(won(4'000'000), 15), won(2'070));
    EXPECT_EQ(t.monthlyTax(won(4'000'000), 16), won(0));  // never below 0
    EXPECT_EQ(taxBeyondElevenDependants(28'320, 23'070, 20), 0);
}

TEST(TaxTable, PayFromTenMillionWonFollowsTheStatute)
{
    const TaxTable &t = deliveredTable();
    // The tax starts from the 10,000,000 line for the same number of dependants, and the pay above
    // it is added band by band. The middle term carries the full bands below: 13,394,600 in the
    // 87,000,000 case is the 7,394,600 + 6,000,000 of the 45,000,000 case. Pays such as 14,000,000
    // and 28,000,000 sit on a band's upper end and still belong to it.
    const struct {
        std::int64_t pay;
        int dependants;
        std::int64_t tax;
    } cases[] = {
        {12'000'000, 1, 2'218'400},   // 1,507,400 + 686,000 + 25,000
        {15'000'000, 1, 3'276'800},   // 1,507,400 + 1,397,000 + 372,400
        {10'000'000, 1, 1'507'400},   // exactly 10,000천원: the statute's own line
        {10'000'000, 11, 960'840},
        {10'000'000, 12, 930'840},    // 960,840 - (990,840 - 960,840)
        {10'000'001, 1, 1'532'400},   // 1,507,400 + 0.343 + 25,000, cut below 10 won
        {14'000'000, 2, 2'828'570},   // 1,431,570 + 1,372,000 + 25,000
        {28'000'000, 1, 8'118'000},   // 1,507,400 + 1,397,000 + 14,000,000 x 0.3724
        {30'000'000, 1, 8'902'000},   // 1,507,400 + 6,610,600 + 784,000
        {45'000'000, 1, 14'902'000},  // 1,507,400 + 7,394,600 + 6,000,000
        {87'000'000, 1, 32'542'000},  // 1,507,400 + 13,394,600 + 17,640,000
        {90'000'000, 1, 33'892'000},  // 1,507,400 + 31,034,600 + 1,350,000
        {12'345'678, 3, 2'030'400},   // 1,200,840 + 804,567.55... + 25,000, cut below 10 won
    };
    for (const auto &c : cases) {
        EXPECT_EQ(t.monthlyTax(won(c.pay), c.dependants), won(c.tax)) << c.pay;
    }
    // Just below: the table's last line (9,980-10,000).
    EXPECT_EQ(t.monthlyTax(won(9'999'990), 1), won(1'503'990));
}

TEST(TaxTable, LoadsTheVersionInForceForTheMonth)
{
    TaxDatabase d;  // the delivered version 2026-02
    addVersion(d.db(), QStringLiteral("2027-01"), 777);
    // Its day is past the start of June, so June 2027 keeps the January version and July is the
    // first month taxed at 888.
    addVersion(d.db(), QStringLiteral("2027-06-15"), 888);  // a full date starts the month after

    const auto taxIn = [&](const char *month) {
        return TaxTable::load(d.db(), QString::fromLatin1(month)).monthlyTax(won(2'005'000), 1);
    };
    EXPECT_EQ(taxIn("2026-02"), won(19'520));
    EXPECT_EQ(taxIn("2026-12"), won(19'520));
    EXPECT_EQ(taxIn("2027-01"), won(777));
    EXPECT_EQ(taxIn("2027-06"), won(777));
    EXPECT_EQ(taxIn("2027-07"), won(888));
    // A month before the earliest version gives an empty table, whose tax is 0, not an error.
    const TaxTable before = TaxTable::load(d.db(), QStringLiteral("2026-01"));
    EXPECT_TRUE(before.isEmpty());
    EXPECT_EQ(before.monthlyTax(won(2'005'000), 1), won(0));
    EXPECT_EQ(TaxTable::load(d.db(), QStringLiteral("2027-03")).version(), QStringLiteral("2027-01"));
}
