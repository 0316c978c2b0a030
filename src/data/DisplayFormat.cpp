#include "data/DisplayFormat.h"

#include <QLocale>

#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

struct Pattern {
    bool grouped = false;
    int minWhole = 0;     // "0"s before the point
    int decimals = 0;     // digits after the point at most
    int minDecimals = 0;  // "0"s after the point
};

Pattern parsePattern(const QString &format)
{
    Pattern p;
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

QString formatNumber(double value, const QString &format)
{
    const Pattern p = parsePattern(format);
    const double scaled = std::round(value * double(power10(p.decimals)));  // half away from zero
    return render(std::int64_t(scaled), p);
}

void setKoreanLocale()
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
}
