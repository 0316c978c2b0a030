#include "data/DisplayFormat.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr std::int64_t W = Money::kUnitsPerWon;

// The masks the printed reports use, as they round and blank amounts.
TEST(DisplayFormat, ReportMasksRoundAndBlankAmounts)
{
    const struct {
        const char *mask;
        std::int64_t units;
        const char *shown;
    } cases[] = {
        {"#,##0", 1234 * W + 9000, "1,235"},
        {"#,##0", 1234 * W + 4999, "1,234"},
        {"#,##0", -(1234 * W + 5000), "-1,235"},
        {"#,##0", 0, "0"},
        {"#,###", 1234 * W + 9000, "1,235"},
        {"#,###", 0, ""},
        {"#,###", 4999, ""},  // rounds to nothing
        {"###", 0, ""},
        {"###", 1234 * W, "1234"},
        {"#,0.", 1234567890 * W, "1,234,567,890"},
        {"#,0.", 0, "0"},
        {"#,0", 5000, "1"},
        {"#,##0;", -84850 * W, "-84,850"},
        {"#,##0;", 0, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.units));
        EXPECT_EQ(formatMoney(Money::fromUnits(c.units), QString::fromLatin1(c.mask)),
                  QString::fromLatin1(c.shown));
    }
}

TEST(DisplayFormat, ReportMasksOfNumbersWithDecimals)
{
    const struct {
        const char *mask;
        double value;
        const char *shown;
    } cases[] = {
        {"#0.0", 0.8, "0.8"},
        {"0.0", 0.8, "0.8"},
        {"#.0", 0.8, ".8"},
        {"#.0", 0.0, ".0"},
        {"#0.0", 2.25, "2.3"},
        {"#0.0", -0.05, "-0.1"},
        // 2.675 lies just below in binary; the mask rounds the decimal it reads as.
        {"#,##0.00", 2.675, "2.68"},
        {"#,##0.00", 1.005, "1.01"},
        {"#,##0", 1234.9, "1,235"},
        {"#,###", 0.0, ""},
        {"###", 0.4, ""},
        {"0.0", 1e-7, "0.0"},
        {"#,##0", 123456789012.0, "123,456,789,012"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.shown));
    }
}

// A value no mask can hold is shown as it is, never as a wrong figure.
TEST(DisplayFormat, ValuesPastTheMasksShowAsTheyAre)
{
    EXPECT_EQ(formatNumber(1e300, QStringLiteral("#,##0")), QStringLiteral("1e+300"));
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("0.0")),
              QStringLiteral("nan"));
}

// The grouped text of an amount is the "#,##0" mask's: it rounds where a cut would lose a won.
TEST(DisplayFormat, GroupedAmountIsTheMask)
{
    for (const std::int64_t units : {std::int64_t(0), 1234 * W + 9000, -(1234 * W + 5000),
                                     1234567890 * W, std::int64_t(4999)})
        EXPECT_EQ(Money::fromUnits(units).toGrouped(), formatMoney(Money::fromUnits(units), "#,##0"))
            << units;
    EXPECT_EQ(Money::fromUnits(1234 * W + 9000).toGrouped(), QStringLiteral("1,235"));
}

}  // namespace
