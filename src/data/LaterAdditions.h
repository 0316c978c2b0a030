#pragma once

#include <QSqlDatabase>
#include <QString>

// Tables and columns the schema gained after files of earlier versions were made. A file
// without them is still one of ours; opening it for writing adds them, so every reader may
// count on them.

// Whether table (and, when given, its column) is such a later addition; names compare
// without regard to case, as the engine does.
bool isLaterAddition(const QString &table, const QString &column = QString());

// Adds what db lacks of them. Throws DbError.
void addLaterAdditions(const QSqlDatabase &db);
