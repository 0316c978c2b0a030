#pragma once

#include "payroll/PayInputs.h"
#include "payroll/PayRow.h"

#include <optional>

// The premiums as the payroll works them out from the month's taxable income, within the
// income bounds; health insurance includes long-term care at twice its rate of the premium.
Money nationalPension(Money destTaxSo, const PaySettings &settings);
Money healthInsurance(Money destTaxSo, const PaySettings &settings);
// From the month's base amount, the bonus and the taxable part of the allowances not left out
// of its base; no bounds.
Money employmentInsurance(const PayRow &row, const PaySettings &settings);
// The pay employment insurance is worked out from.
Money employmentInsuredPay(const PayRow &row, const PaySettings &settings);

// What the deductions are worked out from, besides the item.
struct DeductionBasis {
    const PaySettings &settings;
    const EmployeePayInput &employee;
    const PayRow &row;    // with MinDay, minTimeMinutes, TimeGub, DestTaxSo, allowances filled
    int workDays = 0;     // working days after absences
};

// One deduction's amount by its kind, linked to attendance or not; nothing for kinds that give
// no amount. Forced amounts are not applied here.
std::optional<Money> deductionAmount(const DeductionEntry &item, const DeductionBasis &basis);
// The same with how the amount came about.
std::optional<ItemCalc> deductionCalc(const DeductionEntry &item, const DeductionBasis &basis);

// True when the employee has a defined deduction linked to attendance: his allowances flagged
// for his absence days are then withheld.
bool hasAttendanceDeduction(const PaySettings &settings, const EmployeePayInput &employee);

// Every deduction column of the row the employee has: the defined items' amounts, a forced
// amount other than 0 replacing the amount (also of an item that is not defined). Each
// amount's calculation goes into the row's calcs.
void fillDeductions(PayRow &row, const DeductionBasis &basis);
