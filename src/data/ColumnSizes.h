#pragma once

#include <QString>

// The widths of the text columns the entry windows write, in characters. The database file
// does not enforce them (SQLite text has no width), so what is typed is limited at entry.
// 0: a column whose width the program does not fix, or one not listed.
int columnSize(const QString &table, const QString &column);
