/*
 * Converts pay forms between list index, stored code and name, and tells from the start of a name
 * which windows it needs.
 */
#include "payroll/PayTypes.h"

const QStringList &payTypeNames()
{
    static const QStringList names = {
        QStringLiteral("기본급제"), QStringLiteral("직급제"), QStringLiteral("호봉제"),
        QStringLiteral("연봉제"),   QStringLiteral("일당제"), QStringLiteral("일당제(노무비만)"),
    };
    return names;
}

QString payTypeCode(int index)
{
    return QLatin1Char('0') + QString::number(index + 1);
}

int payTypeIndex(const QString &code)
{
    bool ok = false;
    // Spaces and a missing zero are accepted: "5" and " 05 " both give index 4, while "00" and
    // "07" give -1.
    const int n = code.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > payTypeNames().size())
        return -1;
    return n - 1;
}

QString payTypeText(const QString &code)
{
    const int index = payTypeIndex(code);
    return index < 0 ? code : payTypeNames().at(index);
}

bool usesPaySteps(const QString &payTypeName)
{
    // Tested by prefix, so of the six names only the third qualifies.
    return payTypeName.startsWith(QStringLiteral("호봉"));
}

bool usesPositions(const QString &payTypeName)
{
    return payTypeName.startsWith(QStringLiteral("직급"));
}
