#pragma once

#include "data/ColumnRules.h"
#include "data/Money.h"

#include <QString>
#include <QVariant>

// One stored cell read as the kind its column holds, within the limits of its rule. A value
// that is not what the column holds throws CellRefusal with the Korean reason ("숫자가
// 아닙니다."); the reader that knows the table, row and column turns it into the message the
// operator sees. NULL and blank text are 0, "" or an empty time: the engines store defaults so.

struct CellRefusal {
    QString reason;
};

Money cellWon(const ColumnRule &rule, const QVariant &value);
qint64 cellCount(const ColumnRule &rule, const QVariant &value);
Decimal cellRate(const ColumnRule &rule, const QVariant &value);
// Minutes from 0 to 24 x 60, or kEmptyTime for a blank time ("", "  :  ", ":").
inline constexpr int kEmptyTime = -1;
int cellMinutes(const QVariant &value);
// "yyyy-mm-dd", or "" for the blank mask.
QString cellDate(const QVariant &value);
bool cellFlag(const QVariant &value);

// The reason the value does not fit the rule, or "" when it does.
QString cellProblem(const ColumnRule &rule, const QVariant &value);
