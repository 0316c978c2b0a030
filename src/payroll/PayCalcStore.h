#pragma once

#include "payroll/BatchInsert.h"
#include "payroll/ItemCalc.h"
#include "payroll/PayRow.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QString>
#include <QVariantList>

class TdmZeze;

// PayCalc and PayCalcMonth: how the amounts of the Pay rows were worked out, kept beside them
// and replaced with them. Every statement throws DbError when the database refuses.

// Writes the calculations of a run's rows, held in batches: finish() before the commit writes
// the last of them.
class PayCalcWriter {
public:
    // payDate: "yyyy-mm-dd" as entered for the run; linesPerStatement: rows of one insert
    // (without it, the engine's: rowsPerStatementFor).
    PayCalcWriter(TdmZeze &dm, const QString &payDate);
    PayCalcWriter(TdmZeze &dm, const QString &payDate, int linesPerStatement);
    // The row's month line and one line per item; the month must hold none for the employee.
    void add(const PayRow &row);
    // Writes the lines still held. Throws DbError like add().
    void finish();

private:
    QString payDate_;
    BatchInsert month_, item_;
};

// The calculations of a whole month, and of one employee's row of it.
void deletePayCalcs(TdmZeze &dm, const QString &payMonth);
void deletePayCalcsOf(TdmZeze &dm, const QString &payMonth, const QString &empNo);

// Whether the employee's row of the month has its calculations kept (rows stored before they
// were kept have none).
bool hasPayCalcs(TdmZeze &dm, const QString &payMonth, const QString &empNo);
// Puts one item's calculation in place of the one stored; removes it (an emptied column).
void replaceItemCalc(TdmZeze &dm, const QString &payMonth, const QString &empNo,
                     const ItemCalc &calc);
void removeItemCalc(TdmZeze &dm, const QString &payMonth, const QString &empNo,
                    const QString &code);

// The stored calculations of the month's employees fromEmpNo..toEmpNo (empty: no bound), in
// employee and line order. Throws DataValueError naming the row for a value that cannot be
// read.
struct StoredCalcs {
    QString empNo;
    QString payDate;
    ExtraMinutes minutes{};
    QList<ItemCalc> items;
};
QList<StoredCalcs> readPayCalcs(TdmZeze &dm, const QString &payMonth, const QString &fromEmpNo,
                                const QString &toEmpNo);
