#pragma once

#include "data/StoredCellNames.h"

#include <QStringList>

// A row named as a test case writes it ("EmpNo 0001, Code N04"), in the Korean words a refusal
// uses for the same row ("사원번호 0001, 항목코드 N04").
inline QString koreanRow(const QString &table, const QString &row)
{
    QStringList parts = row.split(QStringLiteral(", "));
    for (QString &p : parts) {
        const qsizetype space = p.indexOf(QLatin1Char(' '));
        const QString column = space < 0 ? p : p.left(space);
        p = storedColumnName(table, column) + (space < 0 ? QString() : p.mid(space));
    }
    return parts.join(QStringLiteral(", "));
}
