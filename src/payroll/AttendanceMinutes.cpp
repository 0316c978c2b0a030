#include "payroll/AttendanceMinutes.h"

namespace {

// A part of a time: digits only; an empty part is 0.
std::optional<int> partValue(const QString &part)
{
    if (part.isEmpty())
        return 0;
    int v = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
        if (v > 1000000)
            return std::nullopt;
    }
    return v;
}

} // namespace

std::optional<int> minutesOf(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    t.replace(QLatin1Char(' '), QLatin1Char('0'));
    const int colon = t.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const auto hours = partValue(t.left(colon));
    const auto minutes = partValue(t.mid(colon + 1, 2));
    if (!hours || !minutes)
        return std::nullopt;
    return *hours * 60 + *minutes;
}
