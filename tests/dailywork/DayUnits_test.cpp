/*
 * Checks the exact decimal arithmetic of day units, counted in ten-thousandths of a day, so that
 * sums and wages carry no binary rounding error. Text typed by a user and values read from a table
 * take separate ways in: parse returns an empty optional for what it refuses, while fromStored
 * throws a DataValueError whose message starts with the caller's row label and the column.
 */
#include "dailywork/DayUnits.h"

#include "data/DataValueError.h"

#include <gtest/gtest.h>

TEST(DayUnits, ExactSumsAndWages)
{
    // 0.7 of a 150,000 day is 105,000, not the 104,990 of a single-precision sum.
    const DayUnits seven = *DayUnits::parse(QStringLiteral("0.7"));
    EXPECT_EQ(seven.wageAt(Money::won(150'000)), Money::won(105'000));
    DayUnits sum;
    for (int i = 0; i < 10; ++i)
        sum += seven;
    EXPECT_EQ(sum, DayUnits::whole(7));
    // Three half days and ten full days: 11.5.
    DayUnits month;
    for (int i = 0; i < 3; ++i)
        month += *DayUnits::parse(QStringLiteral("0.5"));
    for (int i = 0; i < 10; ++i)
        month += DayUnits::whole(1);
    EXPECT_EQ(month.toDisplay(), QStringLiteral("11.5"));
    EXPECT_EQ(month.toString(), QStringLiteral("11.5"));
    EXPECT_EQ(DayUnits().toDisplay(), QStringLiteral("0.0"));
}

TEST(DayUnits, TypedTextIsANonNegativeNumberOrRefused)
{
    // An empty optional means that parse must refuse the text. Blank text counts as 0, and the
    // finest step is four decimals: 0.0001 gives 1, while 0.00001 is refused rather than rounded
    // to 0.
    const struct {
        const char *text;
        std::optional<std::int64_t> tenThousandths;
    } cases[] = {
        {"", 0},          {"  ", 0},         {"1", 10'000},   {" 0.5 ", 5'000},
        {"1.25", 12'500}, {"0.0001", 1},     {"-0.5", {}},    {"-1", {}},
        {"abc", {}},      {"1,5", {}},       {"0.00001", {}}, {"1e3", {}},
        {"100", {}},      {"99", 990'000},   {"0x10", {}},    {"½", {}},
    };
    for (const auto &c : cases) {
        const auto u = DayUnits::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(u.has_value(), c.tenThousandths.has_value()) << c.text;
        if (u)
            EXPECT_EQ(u->tenThousandths(), *c.tenThousandths) << c.text;
    }
}

TEST(DayUnits, StoredValuesAreReadExactlyOrRefusedWithTheirRow)
{
    const QString row = QStringLiteral("사원 0013 서동현");
    EXPECT_EQ(DayUnits::fromStored(QVariant(0.7), row, "3일").tenThousandths(), 7'000);
    // As a double, 0.1 + 0.2 is slightly more than 0.3, yet it must read as 3,000. The 1.0 / 3
    // below lies too far from a four-decimal value and is refused.
    EXPECT_EQ(DayUnits::fromStored(QVariant(0.1 + 0.2), row, "3일").tenThousandths(), 3'000);
    EXPECT_EQ(DayUnits::fromStored(QVariant(), row, "3일").tenThousandths(), 0);
    for (const QVariant &bad : {QVariant(-0.5), QVariant(QStringLiteral("x")), QVariant(1.0 / 3)}) {
        try {
            DayUnits::fromStored(bad, row, QStringLiteral("3일"));
            ADD_FAILURE() << "accepted " << bad.toString().toStdString();
        } catch (const DataValueError &e) {
            EXPECT_TRUE(e.message().startsWith(row + QStringLiteral(": 3일 '")))
                << e.message().toStdString();
        }
    }
}
