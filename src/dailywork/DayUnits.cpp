/*
 * Converts typed and stored day units to exact ten-thousandths and back to text for SQL and the
 * screen. The limits are kept in parse: fromStored and read go through it and throw where it
 * returns nothing, while a window can call it directly and show dayUnitsRefusal.
 */
#include "dailywork/DayUnits.h"

#include "data/DataValueError.h"
#include "data/DisplayFormat.h"
#include "data/StoredRows.h"

#include <QMetaType>

namespace {

constexpr std::int64_t kMaxUnits = DayUnits::kMaxDays * DayUnits::kScale;

}  // namespace

std::optional<DayUnits> DayUnits::parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return DayUnits();
    const std::optional<Decimal> d = Decimal::parse(t);
    if (!d || d->digits < 0)
        return std::nullopt;
    std::int64_t v = d->digits;
    int scale = d->scale;
    // Trailing zeros of a stored double's text ("0.700000") say nothing.
    while (scale > 4 && v % 10 == 0) {
        // Digits 700000 at scale 6 become 7000 at scale 4, while 0.12345 keeps its fifth decimal
        // and is refused below.
        v /= 10;
        --scale;
    }
    if (scale > 4)
        return std::nullopt;
    // Brings the value to four decimals: 11.5 is 115 at scale 1 and ends as 115000. The limit is
    // tested before each multiplication, so a very long number is refused before it can overflow.
    for (; scale < 4; ++scale) {
        if (v > kMaxUnits)
            return std::nullopt;
        v *= 10;
    }
    if (v > kMaxUnits)
        return std::nullopt;
    return DayUnits(v);
}

DayUnits DayUnits::fromStored(const QVariant &value, const QString &row, const QString &caption)
{
    if (value.isNull())
        return DayUnits();
    // A double is read through a fixed text long enough for four decimals and the error of
    // the binary fraction (0.7 is stored as 0.69999999999999996).
    const QString text = value.typeId() == QMetaType::Double
                             ? QString::number(value.toDouble(), 'f', 6)
                             : value.toString();
    if (const auto u = parse(text))
        return *u;
    throw DataValueError(QStringLiteral("%1: %2 '%3'은(는) 0 이상의 근무일수가 아닙니다.")
                             .arg(row, caption, value.toString()));
}

DayUnits DayUnits::read(const StoredRows &rows, int c)
{
    const QString text = rows.rate(c).toString();
    if (const auto u = parse(text))
        return *u;
    const QString stored = rows.text(c);
    throw DataValueError(QStringLiteral("%1: '%2'은(는) 0부터 99까지의 근무일수(소수 넷째 자리까지)가 아닙니다.")
                             .arg(rows.placeOf(c), stored));
}

QString DayUnits::toString() const
{
    return toDecimal().toString();
}

QString DayUnits::toDisplay() const
{
    // Units and money share their scale (ten-thousandths), so the one mask formatter serves.
    return formatMoney(Money::fromUnits(v_), QStringLiteral("#0.0"));
}

DayUnits DayUnits::operator+(DayUnits o) const
{
    // Only a single cell is limited to 99 units; a sum may exceed that and fails only when it no
    // longer fits 64 bits.
    std::int64_t r = 0;
    if (__builtin_add_overflow(v_, o.v_, &r))
        throw DataValueError(QStringLiteral("근무일수의 합이 너무 큽니다."));
    return DayUnits(r);
}

QString dayUnitsRefusal(const QString &text)
{
    return QStringLiteral("근무일수는 0부터 %1까지의 수로 입력하세요 (소수 넷째 자리까지): ")
               .arg(DayUnits::kMaxDays)
           + text;
}

QString dayColumnList()
{
    QStringList cols;
    for (int k = 1; k <= 31; ++k)
        cols << QStringLiteral("p%1").arg(k);
    return cols.join(QStringLiteral(", "));
}
