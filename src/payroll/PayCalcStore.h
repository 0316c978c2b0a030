#pragma once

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

// Several rows of one table in one insert statement: a run writes about sixteen lines per
// employee, and on a server each statement is a round trip, so one statement per line made the
// run many times slower than its calculation. The statement for a full batch is prepared once.
class BatchInsert {
public:
    BatchInsert(const QSqlDatabase &db, QString table, QStringList columns, int rowsPerStatement);
    // Throws DbError when the batch this row completes is refused.
    void add(const QVariantList &values);
    // Writes the rows held; throws DbError when they are refused.
    void flush();

private:
    QString sql(int rows) const;
    void exec(QSqlQuery &q, int rows);

    QSqlDatabase db_;
    QString table_;
    QStringList columns_;
    int rowsPerStatement_;
    QSqlQuery full_;
    QVariantList pending_;
};

// Writes the calculations of a run's rows, held in batches: finish() before the commit writes
// the last of them.
class PayCalcWriter {
public:
    // payDate: "yyyy-mm-dd" as entered for the run; linesPerStatement: rows of one insert.
    PayCalcWriter(TdmZeze &dm, const QString &payDate, int linesPerStatement = kLinesPerStatement);
    // The row's month line and one line per item; the month must hold none for the employee.
    void add(const PayRow &row);
    // Writes the lines still held. Throws DbError like add().
    void finish();

    // Large enough to make the round trips few, small enough to stay far below the engines'
    // limits on bound values (27 columns a line).
    static constexpr int kLinesPerStatement = 64;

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
