#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The rows a new ZEZE.MDB is delivered with: the 30 item slots, the default positions, the two
// job types, the pay steps, one empty workplace row, the personnel codes and the income tax
// table. Data initialisation restores part of the same defaults, so the lists are public.
namespace DeliveredRows {

// The income tax table in force from 2026-02-27. A version applies to every pay month from its
// ydate on, ydate being compared as text with the pay month "yyyy-mm"; so the version is keyed
// by its month. A full date "2026-02-27" would sort after "2026-02" and start only in 2026-03.
inline const QString kTaxTableVersion = QStringLiteral("2026-02");
inline const QString kTaxTableResource = QStringLiteral(":/tax/simplified-tax-table-2026.csv");

struct Position {
    QString no;
    QString name;
};
// The eleven default positions, in code order.
QList<Position> defaultPositions();

// A default allowance item; every column not given keeps the cleared slot's value.
struct DefaultItem {
    QString slot;
    QString name;
    QString guType;
    QString guTax;
    qint64 taxHando;
    bool workDay;
    bool ynGoYong;
    bool ynHour;
    bool extTime;
    bool nigTime;
    bool holTime;
};
// N01..N10 as the default item set writes them.
QList<DefaultItem> defaultAllowances();

struct Code {
    QString gubn;
    QString code;
    QString name;
};
// Personnel codes of groups 01..08 and the graduation kinds of group 13.
QList<Code> personnelCodes();

// Writes every delivered row into the empty tables of db. Throws SqlFailure.
void write(const QSqlDatabase &db);
// Loads a tax table CSV (lo_thousand, hi_thousand, f1..f11) into lawSo under ydate and returns
// the number of rows. Throws SqlFailure when the file is missing or a line is malformed.
int writeTaxTable(const QSqlDatabase &db, const QString &csvPath, const QString &ydate);

}  // namespace DeliveredRows
