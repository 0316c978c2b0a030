#include "ui/PlainAmount.h"

#include <QRegularExpression>

std::optional<Money> parsePlainAmount(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^-?([0-9]*)(?:\\.([0-9]{0,4}))?$"));
    const auto m = plain.match(text);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return std::nullopt;
    // The largest amount in ten-thousandths of a won, as digits: compared as text so nothing
    // wraps around before the comparison.
    static const QString kMaxWhole = QStringLiteral("922337203685477");
    static const QString kMaxFraction = QStringLiteral("5807");
    QString whole = m.captured(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    const QString fraction = m.captured(2).leftJustified(4, QLatin1Char('0'));
    if (whole.size() > kMaxWhole.size())
        return std::nullopt;
    if (whole.size() == kMaxWhole.size()
        && (whole > kMaxWhole || (whole == kMaxWhole && fraction > kMaxFraction)))
        return std::nullopt;
    return Money::parse(text);
}
