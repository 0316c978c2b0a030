#pragma once

#include "payroll/PayInputs.h"
#include "payroll/PayRow.h"

#include <stdexcept>

class TaxTable;

// One employee's Pay row for the month: absences, base pay and bonus, advances, hourly wage,
// allowances, taxable income, deductions with the premiums, income tax and totals, in the
// run's order. The run decides beforehand whether the employee gets a row at all (pay form
// "06", joining and leaving dates, WorkDays 0). `notices` carries the averaging notices from
// employee to employee; the texts to show are in the row's notices. The values come checked
// from the reader; a pay month that is no month throws DataValueError.
PayRow calculatePay(const PaySettings &settings, const EmployeePayInput &employee,
                    const TaxTable &taxTable, BonusNoticeState &notices);
