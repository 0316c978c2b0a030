#pragma once

#include "payroll/PayInputs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class IniFile;
class TdmZeze;

// The settings a payroll run reads from telva.ini, with the payroll's own defaults, which the
// settings window does not share (no bounds, no premium calculated, bonus months 2 and 8).
// The window's entries are left at their defaults. Nothing, with *error set to the message
// naming key, value and accepted range, when a rate or attendance setting is not a number or
// out of range.
std::optional<PaySettings> readPaySettings(const IniFile &telva, QString *error);

// One employee as the run walks through SaWon: the calculation's input and the dates that
// decide whether he gets a row.
struct PayEmployee {
    EmployeePayInput input;
    QString InDate, OutDate;  // as stored
};

// Reads what a run needs in a few set-based statements: all employees with the names and
// amounts their codes point to, then for the period the attendance rows, advances, forced
// amounts and, when the bonus is averaged, the earlier Pay rows, handed out to the employees.
// Each step throws DbError when the database refuses, and DataValueError naming the row, the
// column and the value when a money, count, rate or date column holds what cannot be used.
namespace PayrollLoader {

// SaWon in key order, with PayType, department, position and pay-step names and the
// position's and pay step's item amounts.
QList<PayEmployee> loadEmployees(TdmZeze &dm);

// The item definitions of the month: the data module's item caches and the ynHour codes.
PayItemDefs loadItems(TdmZeze &dm);

// Attendance rows and advances of periodStart..periodEnd (text comparison, both included),
// every forced amount, and with priorMonthsBefore set the Pay rows of the 25 months before it.
void loadPeriod(TdmZeze &dm, QList<PayEmployee> &employees, const QString &periodStart,
                const QString &periodEnd, const QString &priorMonthsBefore = QString());

// The closed pay months (PayMonth.rMonth).
QStringList loadClosedMonths(TdmZeze &dm);

}  // namespace PayrollLoader
