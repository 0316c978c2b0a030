#pragma once

#include "data/DataValueError.h"

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>
#include <ostream>

// An exact decimal: an integer numerator over 10^scale. Rates ("4.5" percent), hours and other
// factors are parsed into it from their text, so no binary fraction ever reaches an amount.
struct Decimal {
    std::int64_t digits = 0;  // value * 10^scale
    int scale = 0;            // 0..9

    static std::optional<Decimal> parse(const QString &text);  // "4.5", "-0.65", "12", " 3.275 "
    static Decimal fromInt(std::int64_t v) { return {v, 0}; }
    static Decimal ratio(std::int64_t numerator, std::int64_t denominator);  // 4 decimals, truncated
    QString toString() const;
    double toDouble() const;
    bool isZero() const { return digits == 0; }
};

// An amount past what Money holds (about 922 trillion won). Every operation throws it rather
// than wrap around; the caller adds whose amount it was.
class MoneyOverflow : public DataValueError {
public:
    MoneyOverflow() : DataValueError(QStringLiteral("금액이 계산할 수 있는 범위를 넘었습니다.")) {}
};

// An amount of money in ten-thousandths of a won, the resolution of the database's currency
// type. Whole-won amounts are exact; products with rates are exact and cut to that resolution.
class Money {
public:
    static constexpr std::int64_t kUnitsPerWon = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    static constexpr Money won(std::int64_t won) { return Money(checkedMul(won, kUnitsPerWon)); }
    // Exact parse of a decimal text; thousands separators and blanks are ignored ("2,150,000").
    static std::optional<Money> parse(const QString &text);
    // A value read from the database (integer, decimal text or a double of at most 4 decimals);
    // NULL and blank text are 0. Nothing for a text that is not a number or an amount the type
    // cannot hold.
    static std::optional<Money> fromSqlChecked(const QVariant &value);
    // The same, throwing DataValueError naming the value instead of giving nothing; a reader
    // that knows the row and column uses CheckedValues for a message that names them.
    static Money fromSql(const QVariant &value);
    // Only for values that arrive as binary doubles from outside; rounds to the nearest unit.
    static Money fromDouble(double won);

    constexpr std::int64_t units() const { return units_; }
    // Whole won, truncated toward zero.
    constexpr std::int64_t wholeWon() const { return units_ / kUnitsPerWon; }
    constexpr bool isWhole() const { return units_ % kUnitsPerWon == 0; }
    constexpr bool isZero() const { return units_ == 0; }
    double toDouble() const { return double(units_) / kUnitsPerWon; }
    // What is bound into SQL: an integer for whole won, otherwise the exact decimal text.
    QVariant toSql() const;
    // "1234.5678", "-10", "0": plain decimal text without separators.
    QString toString() const;
    // Thousands separators, rounded half away from zero to the won as the mask "#,##0" shows
    // it: "2,150,000"; 1,234.5 gives "1,235". Only the display rounds: the amount stays.
    QString toGrouped() const;

    // Sums and products are checked: a result past the type's range throws MoneyOverflow.
    constexpr Money operator+(Money o) const { return Money(checkedAdd(units_, o.units_)); }
    constexpr Money operator-(Money o) const { return Money(checkedSub(units_, o.units_)); }
    constexpr Money operator-() const { return Money(checkedSub(0, units_)); }
    Money &operator+=(Money o) { return *this = *this + o; }
    Money &operator-=(Money o) { return *this = *this - o; }
    constexpr auto operator<=>(const Money &) const = default;

    // Exact product with an integer count (days, persons).
    constexpr Money times(std::int64_t n) const { return Money(checkedMul(units_, n)); }
    // Exact product with a decimal factor, cut toward zero to the unit.
    Money times(const Decimal &factor) const;
    // Exact product with a percent: 2,150,000 x "4.5" % = 96,750.
    Money percent(const Decimal &pct) const;
    // Exact quotient by an integer (a month's days, 209 hours), cut toward zero to the unit.
    Money dividedBy(std::int64_t n) const;
    // Exact fraction numerator/denominator of the amount, cut toward zero to the unit.
    Money fraction(std::int64_t numerator, std::int64_t denominator) const;

    // units of a wider intermediate result, or MoneyOverflow when it does not fit.
    static Money fromWide(__int128 units);

private:
    static constexpr std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throw MoneyOverflow();
        return r;
    }
    static constexpr std::int64_t checkedSub(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            throw MoneyOverflow();
        return r;
    }
    static constexpr std::int64_t checkedMul(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw MoneyOverflow();
        return r;
    }

    constexpr explicit Money(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

// Truncate toward zero to a multiple of 10 won (never rounds: 9 gives 0, -19 gives -10).
Money Won(Money x);
// Truncate toward zero to a multiple of 1,000 won.
Money ChonWon(Money x);

// Readable amounts in test failure messages.
inline void PrintTo(const Money &m, std::ostream *os) { *os << m.toString().toStdString() << " won"; }
