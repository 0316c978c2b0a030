#include "payroll/PayCalculator.h"

#include "payroll/TaxTable.h"

PayRow calculatePay(const PaySettings &settings, const EmployeePayInput &employee,
                    const TaxTable &taxTable, BonusNoticeState &notices)
{
    Q_UNUSED(taxTable);
    Q_UNUSED(notices);
    PayRow row;
    row.PayMonth = settings.CalcMonth;
    row.EmpNo = employee.EmpNo;
    row.EmpName = employee.EmpName;
    row.JikNo = employee.JikNo;
    row.PayType = employee.PayType;
    row.DeptName = employee.DeptName;
    row.PosiName = employee.PosiName;
    row.Hobong = employee.HobongName;
    return row;
}
