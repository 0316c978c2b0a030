/*
 * Pins how stored column values are checked before use: money, small counts, dates and rates
 * either come back in one normal form or throw a DataValueError. The helpers turn both results
 * into text, so one table of cases can compare readings and refusals alike. A null number reads as
 * zero and an empty date stays empty, while a refusal's message names the row, the column and the
 * stored value.
 */
#include "data/CheckedValues.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

const QString kRow = QStringLiteral("사원 0003 홍길동");

// What a reader makes of a stored value: its result as text, or the message it refused with.
template <typename Read>
QString outcome(Read read)
{
    // Only DataValueError becomes text; any other exception leaves the helper and fails the test.
    try {
        return read();
    } catch (const DataValueError &e) {
        return e.message();
    }
}

QString money(const QVariant &v)
{
    return outcome([&] { return checkedMoney(v, kRow, QStringLiteral("기본급")).toString(); });
}

QString count(const QVariant &v)
{
    return outcome([&] { return QString::number(checkedCount(v, kRow, QStringLiteral("가족수"))); });
}

QString date(const QString &v)
{
    return outcome([&] { return checkedDate(v, kRow, QStringLiteral("입사일")); });
}

TEST(CheckedValues, EmployeeRowNamesNumberAndName)
{
    // The blank after the stored name must be trimmed, or the label would differ from kRow.
    EXPECT_EQ(employeeRow(QStringLiteral("0003"), QStringLiteral("홍길동 ")), kRow);
}

TEST(CheckedValues, MoneyColumns)
{
    struct Case {
        QVariant stored;
        QString expected;
    };
    // The two refusals depend on how the value arrives: the text '1e15' is not a number, because
    // exponents are not taken in text, while the double 1e15 is a number beyond the money range.
    // Four decimals, as in 1234.5678, are kept in full.
    const Case cases[] = {
        {QVariant(), "0"},
        {QStringLiteral(""), "0"},
        {qlonglong(2150000), "2150000"},
        {QStringLiteral("1234.5678"), "1234.5678"},
        {12.5, "12.5"},
        {QStringLiteral("abc"), "사원 0003 홍길동: 기본급 'abc'은(는) 숫자가 아닙니다."},
        {QStringLiteral("three hundred"),
         "사원 0003 홍길동: 기본급 'three hundred'은(는) 숫자가 아닙니다."},
        {QStringLiteral("1e15"), "사원 0003 홍길동: 기본급 '1e15'은(는) 숫자가 아닙니다."},
        // What the money type cannot hold, however it arrives.
        {qlonglong(1000000000000000), "사원 0003 홍길동: 기본급 '1000000000000000'은(는) 금액으로 "
                                      "다룰 수 있는 범위를 넘습니다."},
        {QStringLiteral("1000000000000000"), "사원 0003 홍길동: 기본급 '1000000000000000'은(는) "
                                             "금액으로 다룰 수 있는 범위를 넘습니다."},
        {1e15, "사원 0003 홍길동: 기본급 '1e+15'은(는) 금액으로 다룰 수 있는 범위를 넘습니다."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(money(c.stored), c.expected) << c.stored.toString().toStdString();
}

TEST(CheckedValues, CountsFromZeroToTwenty)
{
    struct Case {
        QVariant stored;
        QString expected;
    };
    // Both ends of the range, 0 and 20, are taken. '2.5' is refused rather than rounded, and
    // 99999999999, which does not fit a 32-bit int, must give the range message instead of
    // wrapping round to some smaller count.
    const Case cases[] = {
        {QVariant(), "0"},
        {0, "0"},
        {20, "20"},
        {QStringLiteral(" 3 "), "3"},
        {QStringLiteral("many"), "사원 0003 홍길동: 가족수 'many'은(는) 숫자가 아닙니다."},
        {QStringLiteral("2.5"), "사원 0003 홍길동: 가족수 '2.5'은(는) 숫자가 아닙니다."},
        {21, "사원 0003 홍길동: 가족수 '21'은(는) 0에서 20 사이여야 합니다."},
        {-1, "사원 0003 홍길동: 가족수 '-1'은(는) 0에서 20 사이여야 합니다."},
        {QStringLiteral("99999999999"),
         "사원 0003 홍길동: 가족수 '99999999999'은(는) 0에서 20 사이여야 합니다."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(count(c.stored), c.expected) << c.stored.toString().toStdString();
}

TEST(CheckedValues, DatesMustExist)
{
    struct Case {
        const char *stored;
        const char *expected;
    };
    // A date must exist in the calendar: February 29 is taken for 2024, a leap year, and refused
    // for 2025. Blanks before a digit come back as zeros, so '2005- 3- 1' and '2005-03-01' end up
    // as the same text.
    const Case cases[] = {
        {"2026-11-30", "2026-11-30"},
        {"2024-02-29", "2024-02-29"},
        {"2005- 3- 1", "2005-03-01"},  // the mask's blanks before a digit
        {"", ""},
        {"    -  -  ", ""},             // still employed
        {"yesterday", "사원 0003 홍길동: 입사일 'yesterday'은(는) 올바른 날짜가 아닙니다."},
        {"2026-11-31", "사원 0003 홍길동: 입사일 '2026-11-31'은(는) 올바른 날짜가 아닙니다."},
        {"2025-02-29", "사원 0003 홍길동: 입사일 '2025-02-29'은(는) 올바른 날짜가 아닙니다."},
        {"2026-11-3x", "사원 0003 홍길동: 입사일 '2026-11-3x'은(는) 올바른 날짜가 아닙니다."},
        // Half typed: a blank after a digit is a digit not yet typed, not a zero.
        {"2026-1 -  ", "사원 0003 홍길동: 입사일 '2026-1 -  '은(는) 올바른 날짜가 아닙니다."},
        {"2026-11- 3x", "사원 0003 홍길동: 입사일 '2026-11- 3x'은(는) 올바른 날짜가 아닙니다."},
        {"0000-11-01", "사원 0003 홍길동: 입사일 '0000-11-01'은(는) 올바른 날짜가 아닙니다."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(date(QString::fromUtf8(c.stored)), QString::fromUtf8(c.expected)) << c.stored;
}

TEST(CheckedValues, RatesAreExactDecimals)
{
    EXPECT_EQ(checkedDecimal(150.0, kRow, QStringLiteral("비율")).toString(), "150");
    EXPECT_EQ(checkedDecimal(33.5, kRow, QStringLiteral("비율")).toString(), "33.5");
    EXPECT_TRUE(checkedDecimal(QVariant(), kRow, QStringLiteral("비율")).isZero());
    // Text that is no number throws, unlike the null above, which reads as zero.
    EXPECT_THROW(checkedDecimal(QStringLiteral("x"), kRow, QStringLiteral("비율")), DataValueError);
}

}  // namespace
