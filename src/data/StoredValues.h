#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Every stored cell of every table of the program read through the checked reader: what the
// value check of a workplace lists (zezectl check --values, the check window).
struct BadCell {
    QString table;
    QString row;     // "EmpNo 0003, GTDate 2026-11-05", or "rowid 17" for a table without a key
    QString column;
    QString value;
    QString reason;  // "숫자가 아닙니다."

    // "SaWon 표 (EmpNo 0003), Gibon 열: '12a'은(는) 숫자가 아닙니다."
    QString message() const;
};

// The cells that are not what their column holds, table by table in schema order. Throws
// DbError when the engine fails a read.
QList<BadCell> badStoredCells(const QSqlDatabase &db);
