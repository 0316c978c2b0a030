#pragma once

#include "payroll/ItemCalc.h"
#include "payroll/PayRow.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class TdmZeze;

// PayCalc and PayCalcMonth: how the amounts of the Pay rows were worked out, kept beside them
// and replaced with them. Every statement throws DbError when the database refuses.

// Writes the calculations of a run's rows; its statements are prepared once.
class PayCalcWriter {
public:
    // payDate: "yyyy-mm-dd" as entered for the run.
    PayCalcWriter(TdmZeze &dm, const QString &payDate);
    // The row's month line and one line per item; the month must hold none for the employee.
    void add(const PayRow &row);

private:
    QString payDate_;
    QSqlQuery month_, item_;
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
