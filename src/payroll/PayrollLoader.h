#pragma once

#include "payroll/PayInputs.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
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

// Reads what a run needs in a few set-based statements: the employees batch by batch in key
// order with the names and amounts their codes point to, then for a batch's range of keys the
// period's attendance rows, advances, forced amounts and, when the bonus is averaged, the
// earlier Pay rows, handed out to the employees. Each step throws DbError when the database
// refuses, and DataValueError naming the row, the column and the value when a money, count,
// rate or date column holds what cannot be used.
namespace PayrollLoader {

// The names and item amounts of a code table (Posi, HoBong) by code.
struct CodeRow {
    QString name;
    std::array<Money, kAllowanceSlots> amounts{};
};

// What the employees' codes point to, read once for a run: PayType by JikNo, department
// names, positions and pay steps.
struct EmployeeCodes {
    QHash<QString, QString> payTypes, depts;
    QHash<QString, CodeRow> posis, hobongs;
};
EmployeeCodes loadEmployeeCodes(TdmZeze &dm);

// The number of SaWon rows.
int countEmployees(TdmZeze &dm);

// Up to `limit` SaWon rows in key order, those after the key `after` (from the first when it
// is nothing), with their codes' names and amounts.
QList<PayEmployee> loadEmployees(TdmZeze &dm, const EmployeeCodes &codes,
                                 const std::optional<QString> &after, int limit);

// The item definitions of the month: the data module's item caches and the ynHour codes.
PayItemDefs loadItems(TdmZeze &dm);

// For the employees (consecutive in key order, as loadEmployees gives them): attendance rows
// and advances of periodStart..periodEnd (text comparison, both included), every forced
// amount, and with priorMonthsBefore set the Pay rows of the 25 months before it. Read for
// the range of their keys, so a batch costs the same few statements as the whole month.
void loadPeriod(TdmZeze &dm, QList<PayEmployee> &employees, const QString &periodStart,
                const QString &periodEnd, const QString &priorMonthsBefore = QString());

// The closed pay months (PayMonth.rMonth).
QStringList loadClosedMonths(TdmZeze &dm);

}  // namespace PayrollLoader
