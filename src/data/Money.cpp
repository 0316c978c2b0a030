/*
 * Calculates with int64 counts of ten-thousandths of a won and with rates held as digits over a
 * power of ten. Decimal and Money read text through parseScaled and write it through unitsToText,
 * so both follow the same number syntax. Products with rates and fractions go through mulDiv,
 * which multiplies in 128 bits, divides once and lets fromWide check the range. Integer division
 * cuts toward zero; fromDouble rounds instead. Unreadable text gives nullopt, which fromSql turns
 * into a DataValueError.
 */
#include "data/Money.h"

#include "data/DisplayFormat.h"

#include <cmath>

namespace {

// n may be 18 at most, since 10^19 no longer fits an int64.
constexpr std::int64_t pow10(int n)
{
    std::int64_t r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

// Parses [-+]digits[.digits] after removing blanks and thousands separators. At most
// maxScale decimals are accepted; the result is scaled to exactly `scale` decimals.
std::optional<std::int64_t> parseScaled(QString text, int scale, int *usedScale = nullptr)
{
    text.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    int i = 0;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        negative = text[0] == QLatin1Char('-');
        i = 1;
    }
    std::int64_t whole = 0;
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.')) {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
            continue;
        }
        // isDigit also accepts the digits of other scripts, for which subtracting '0' gives no
        // digit value; the second test leaves only 0 to 9.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        seenDigit = true;
        const int d = c.unicode() - '0';
        if (seenPoint) {
            // Zeros past the scale change nothing and are passed over: as Money, "1.50000" is
            // taken while "1.00001" is refused.
            if (fracDigits >= scale) {
                if (d != 0 && !usedScale)
                    return std::nullopt;  // more precision than the type holds
                continue;
            }
            frac = frac * 10 + d;
            ++fracDigits;
        } else {
            if (whole > (INT64_MAX / 10 - 9) / pow10(scale))
                return std::nullopt;
            whole = whole * 10 + d;
        }
    }
    // Refuses a lone sign or point, while ".5" and "5." both count as numbers.
    if (!seenDigit)
        return std::nullopt;
    if (usedScale)
        *usedScale = fracDigits;
    // A caller that asks for usedScale gets the digits as written: "4.5" gives 45 with scale 1.
    // Otherwise the fraction is filled up to the full scale: "1.5" at scale 4 gives 1 * 10000 + 5
    // * 1000 = 15000.
    const int s = usedScale ? fracDigits : scale;
    std::int64_t v = whole * pow10(s) + frac * pow10(s - fracDigits);
    return negative ? -v : v;
}

// a * b / c exactly, truncated toward zero; a quotient past the int64 range is an overflow.
std::int64_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // The product of two int64 values always fits 128 bits, so only the quotient needs a range
    // check. c must not be 0.
    const __int128 p = static_cast<__int128>(a) * b;
    return Money::fromWide(p / c).units();
}

QString unitsToText(std::int64_t units, std::int64_t perOne, int decimals)
{
    const bool negative = units < 0;
    // INT64_MIN has no positive int64 counterpart, so 1 is added before the sign is turned and
    // added back in unsigned arithmetic.
    const std::uint64_t a = negative ? std::uint64_t(-(units + 1)) + 1 : std::uint64_t(units);
    const std::uint64_t whole = a / std::uint64_t(perOne);
    std::uint64_t frac = a % std::uint64_t(perOne);
    QString s = QString::number(whole);
    if (frac != 0) {
        // The remainder has lost its leading zeros and needs them back before the trailing ones
        // go: 10050 units of 10000 leave 50, padded to "0050", cut to "005", giving "1.005".
        QString f = QString::number(frac).rightJustified(decimals, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + s : s;
}

} // namespace

// The scale is the count of decimals in the text, so "4.50" is held as 450 with scale 2; toString
// still gives "4.5".
std::optional<Decimal> Decimal::parse(const QString &text)
{
    int used = 0;
    QString t = text.trimmed();
    if (t.contains(QLatin1Char(',')))
        return std::nullopt;  // a rate never carries separators
    const auto v = parseScaled(t, 9, &used);
    if (!v)
        return std::nullopt;
    return Decimal{*v, used};
}

Decimal Decimal::ratio(std::int64_t numerator, std::int64_t denominator)
{
    // Multiplying by 10000 first keeps four decimals: 1 / 3 gives 3333 with scale 4, that is
    // 0.3333. The denominator must not be 0.
    return Decimal{mulDiv(numerator, 10000, denominator), 4};
}

QString Decimal::toString() const
{
    return unitsToText(digits, pow10(scale), scale);
}

double Decimal::toDouble() const
{
    return double(digits) / double(pow10(scale));
}

std::optional<Money> Money::parse(const QString &text)
{
    const auto v = parseScaled(text.trimmed(), 4);
    if (!v)
        return std::nullopt;
    return Money(*v);
}

std::optional<Money> Money::fromSqlChecked(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return Money();
    // won and fromDouble throw on an amount out of range, whereas parse returns nothing for text
    // it cannot read; the try brings both to the same empty result.
    try {
        switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
            return Money::won(value.toLongLong());
        case QMetaType::ULongLong:
            // Tested while still unsigned, because a value past INT64_MAX would turn negative in
            // toLongLong.
            if (value.toULongLong() > std::uint64_t(INT64_MAX))
                return std::nullopt;
            return Money::won(value.toLongLong());
        case QMetaType::Double:
            return fromDouble(value.toDouble());
        default: {
            const QString text = value.toString();
            if (text.trimmed().isEmpty())
                return Money();
            return parse(text);
        }
        }
    } catch (const MoneyOverflow &) {
        return std::nullopt;  // the caller names the value that does not fit
    }
}

Money Money::fromSql(const QVariant &value)
{
    if (const auto m = fromSqlChecked(value))
        return *m;
    throw DataValueError(
        QStringLiteral("금액 '%1'은(는) 숫자가 아니거나 다룰 수 있는 범위를 넘습니다.").arg(value.toString()));
}

Money Money::fromDouble(double won)
{
    // The product can land just below the intended unit, and a bare cast would then cut a whole
    // unit off.
    const double units = std::round(won * kUnitsPerWon);
    // 2^63 is exactly representable; anything at or past it (and NaN) does not fit.
    if (!(std::fabs(units) < 9223372036854775808.0))
        throw MoneyOverflow();
    return Money(static_cast<std::int64_t>(units));
}

Money Money::fromWide(__int128 units)
{
    if (units > INT64_MAX || units < INT64_MIN)
        throw MoneyOverflow();
    return Money(static_cast<std::int64_t>(units));
}

QVariant Money::toSql() const
{
    if (isWhole())
        return QVariant(qlonglong(wholeWon()));
    return QVariant(toString());
}

QString Money::toString() const
{
    return unitsToText(units_, kUnitsPerWon, 4);
}

QString Money::toGrouped() const
{
    return formatMoney(*this, QStringLiteral("#,##0"));
}

Money Money::times(const Decimal &factor) const
{
    return Money(mulDiv(units_, factor.digits, pow10(factor.scale)));
}

Money Money::percent(const Decimal &pct) const
{
    // The extra 100 turns the percent into a factor within the one division, so nothing is cut
    // earlier. For 2,150,000 won at "4.5": 21,500,000,000 units * 45 / (10 * 100) = 967,500,000
    // units, or 96,750 won.
    return Money(mulDiv(units_, pct.digits, pow10(pct.scale) * 100));
}

Money Money::dividedBy(std::int64_t n) const
{
    // Dividing units rather than won keeps four decimals: 10,000 won by 3 gives 33,333,333 units,
    // or 3,333.3333 won. n must not be 0.
    return Money(units_ / n);
}

Money Money::fraction(std::int64_t numerator, std::int64_t denominator) const
{
    return Money(mulDiv(units_, numerator, denominator));
}

Money Won(Money x)
{
    constexpr std::int64_t step = 10 * Money::kUnitsPerWon;
    // The division has to come first, as it drops the rest below 10 won, fractions of a won
    // included: 96,755.5 won is 967,555,000 units, / 100,000 = 9,675, * 100,000 = 96,750 won.
    return Money::fromUnits(x.units() / step * step);
}

Money ChonWon(Money x)
{
    constexpr std::int64_t step = 1000 * Money::kUnitsPerWon;
    return Money::fromUnits(x.units() / step * step);
}
