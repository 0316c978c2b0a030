#include "reports/SheetNames.h"

namespace {

QString cleaned(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const bool refused = c.unicode() < 0x20 || c == QChar(0x7f) ||
                             QStringLiteral("[]:*?/\\").contains(c);
        out += refused ? QLatin1Char('_') : c;
    }
    return out;
}

// The first units of text, never ending inside a surrogate pair.
QString leftUnits(const QString &text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    if (units > 0 && text.at(units - 1).isHighSurrogate())
        --units;
    return text.left(units);
}

}  // namespace

QString SheetNames::take(const QString &empName, const QString &empNo)
{
    const QString name = cleaned(empName.trimmed());
    const QString number = cleaned(empNo.trimmed());
    for (int n = 1;; ++n) {
        // A second sheet of the same name and number (only an odd table has one) gets " 2".
        QString suffix = QLatin1Char('(') + number + QLatin1Char(')');
        if (n > 1)
            suffix += QLatin1Char(' ') + QString::number(n);
        suffix = leftUnits(suffix, kMaxLength);
        QString candidate = leftUnits(name, kMaxLength - suffix.size()) + suffix;
        // The suffix ends the name, so only the start can be an apostrophe.
        if (candidate.startsWith(QLatin1Char('\'')))
            candidate[0] = QLatin1Char('_');
        if (candidate.endsWith(QLatin1Char('\'')))
            candidate[candidate.size() - 1] = QLatin1Char('_');
        const QString key = candidate.toCaseFolded();
        if (!used_.contains(key)) {
            used_.insert(key);
            return candidate;
        }
    }
}
