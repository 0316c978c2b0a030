#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Every stored cell of every table of the program read through the checked reader: what the
// value check of a workplace lists (zezectl check --values, the check window).
struct BadCell {
    QString table;
    QString row;     // "사원번호 0003, 근태일자 2026-11-05", or "rowid 17" for a table without a key
    QString column;  // as the schema spells it
    QString columnName;  // its Korean name ("기본급"; an item slot by the workplace's name)
    QString value;
    QString reason;  // "숫자가 아닙니다."

    // "사원 자료 (사원번호 0003), 기본급 칸: '12a'은(는) 숫자가 아닙니다."
    QString message() const;
};

// The cells that are not what their column holds, table by table in schema order. Throws
// DbError when the engine fails a read.
QList<BadCell> badStoredCells(const QSqlDatabase &db);
