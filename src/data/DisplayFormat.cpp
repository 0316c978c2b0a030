#include "data/DisplayFormat.h"

#include <QLocale>

#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct Pattern {
    bool grouped = false;
    int minWhole = 0;     // "0"s before the point
    int decimals = 0;     // digits after the point at most
    int minDecimals = 0;  // "0"s after the point
};

Pattern parsePattern(const QString &mask)
{
    Pattern p;
    // Only the first section of "positive;negative;zero" is read: the masks in use leave the
    // others empty ("#,##0;"), which means the first serves for every value.
    const QString format = mask.section(QLatin1Char(';'), 0, 0);
    const qsizetype dot = format.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? format : format.left(dot);
    const QString frac = dot < 0 ? QString() : format.mid(dot + 1);
    p.grouped = whole.contains(QLatin1Char(','));
    p.minWhole = int(whole.count(QLatin1Char('0')));
    for (QChar c : frac) {
        if (c == QLatin1Char('0')) {
            ++p.decimals;
            p.minDecimals = p.decimals;
        } else if (c == QLatin1Char('#')) {
            ++p.decimals;
        }
    }
    return p;
}

std::int64_t power10(int n)
{
    std::int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// scaled = the value times 10^decimals, already rounded.
QString render(std::int64_t scaled, const Pattern &p)
{
    if (scaled == 0 && p.minWhole == 0 && p.minDecimals == 0)
        return QString();
    const bool negative = scaled < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(scaled)
                                             : std::uint64_t(scaled);
    const std::uint64_t unit = std::uint64_t(power10(p.decimals));
    const std::uint64_t whole = magnitude / unit;
    const std::uint64_t frac = magnitude % unit;

    QString digits = whole == 0 ? QString() : QString::number(whole);
    if (digits.size() < p.minWhole)
        digits = QString(p.minWhole - digits.size(), QLatin1Char('0')) + digits;
    if (p.grouped) {
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, QLatin1Char(','));
    }
    QString decimals;
    if (p.decimals > 0) {
        decimals = QString::number(frac).rightJustified(p.decimals, QLatin1Char('0'));
        while (decimals.size() > p.minDecimals && decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
    }
    QString out = digits;
    if (!decimals.isEmpty())
        out += QLatin1Char('.') + decimals;
    if (out.isEmpty())
        return out;
    return negative ? QLatin1Char('-') + out : out;
}

}  // namespace

QString formatMoney(Money value, const QString &format)
{
    const Pattern p = parsePattern(format);
    const int decimals = qMin(p.decimals, 4);
    const std::int64_t divisor = power10(4 - decimals);
    const std::int64_t units = value.units();
    std::int64_t scaled = units / divisor;
    const std::int64_t rest = units % divisor;
    if (std::llabs(rest) * 2 >= divisor && rest != 0)
        scaled += units < 0 ? -1 : 1;
    Pattern shown = p;
    shown.decimals = decimals;
    shown.minDecimals = qMin(p.minDecimals, decimals);
    return render(scaled, shown);
}

namespace {

// value x 10^decimals rounded half away from zero, taken from the decimal a person reads in
// the value (the shortest text that reads back as the same double): 2.675 shows as 2.68 with
// two decimals although its binary value lies just below. Nothing when it does not fit.
std::optional<std::int64_t> scaledDecimal(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // "d.ddde+XX": the value is 0.dddd x 10^(XX + 1).
    const QString text = QString::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    const QString digits = text.left(e).remove(QLatin1Char('.'));
    const int point = text.mid(e + 1).toInt() + 1 + decimals;  // digits before the point
    if (point > 18)
        return std::nullopt;
    std::int64_t scaled = 0;
    for (int i = 0; i < point; ++i)
        scaled = scaled * 10 + (i < digits.size() ? digits.at(i).digitValue() : 0);
    if (point >= 0 && point < digits.size() && digits.at(point).digitValue() >= 5)
        ++scaled;
    return value < 0 ? -scaled : scaled;
}

}  // namespace

QString formatNumber(double value, const QString &format)
{
    const Pattern p = parsePattern(format);
    const std::optional<std::int64_t> scaled = scaledDecimal(value, p.decimals);
    // A value no display format can hold (not a number, past 10^18) is shown as it is rather
    // than as a wrong figure.
    if (!scaled)
        return QString::number(value);
    return render(*scaled, p);
}

void setKoreanLocale()
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
}
