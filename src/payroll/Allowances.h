#pragma once

#include "payroll/AttendanceMinutes.h"
#include "payroll/PayInputs.h"
#include "payroll/PayRow.h"

#include <optional>

// What the allowance amounts of one employee are worked out from, besides the item.
struct AllowanceBasis {
    const PaySettings &settings;
    const EmployeePayInput &employee;
    int workDays = 0;     // working days after absences (Pay.WorkDay)
    Money base;           // the month's base amount
    Money timeGub;        // hourly ordinary wage
    Money ordinaryWage;
    QList<AttendanceDay> days;  // the employee's attendance rows, read once
};

// The ordinary monthly wage: the stored base pay and, of the ordinary-wage items the employee
// receives (Tong "1", kinds other than "2" and "3"), the forced amount or else the item's
// amount for the month (per working day when the item says so).
Money ordinaryMonthlyWage(const PaySettings &settings, const EmployeePayInput &employee,
                          int workDays);

// The hourly ordinary wage for 226 hours a month, cut to 10 won.
Money hourlyWage(Money ordinaryWage);

// One allowance's amount by its kind and how it is linked to attendance; nothing for kinds
// that give no amount. Forced amounts are not applied here.
std::optional<Money> allowanceAmount(const AllowanceEntry &item, int slot,
                                     const AllowanceBasis &basis);
// The same with how the amount came about.
std::optional<ItemCalc> allowanceCalc(const AllowanceEntry &item, int slot,
                                     const AllowanceBasis &basis);

// Every allowance column of the row: items the employee receives and that are defined get
// their amount, a forced amount other than 0 replacing it; the others stay empty. Each amount's
// calculation goes into the row's calcs.
void fillAllowances(PayRow &row, const AllowanceBasis &basis);

// Allowances withheld at n days of absence (n above 3 counts as 3): the items flagged for
// exactly that level that the row pays become 0 (and say so in calcs); empty columns stay
// empty.
void clearAbsenceItems(PayRow &row, const PayItemDefs &items, int absenceDays);
