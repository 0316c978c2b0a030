/*
 * Turns the stored calculations of a month into payslip texts, one map entry per employee returned
 * by readPayCalcs; an employee with a month row but no item lines gets an entry without lines.
 */
#include "payroll/PayExplanation.h"

#include "payroll/PayCalcStore.h"

QMap<QString, PayslipExplanation> readPayslipExplanations(TdmZeze &dm, const QString &payMonth,
                                                          const QString &fromEmpNo,
                                                          const QString &toEmpNo)
{
    QMap<QString, PayslipExplanation> out;
    for (const StoredCalcs &s : readPayCalcs(dm, payMonth, fromEmpNo, toEmpNo)) {
        PayslipExplanation e;
        e.payDate = s.payDate;
        // The indexes follow the order of the minute columns in PayCalcMonth, from ExtTime to
        // HNTime.
        e.overtimeMinutes = s.minutes[0];
        e.nightMinutes = s.minutes[1];
        e.holidayMinutes = s.minutes[2];
        e.holidayOvertimeMinutes = s.minutes[3];
        e.holidayNightMinutes = s.minutes[4];
        for (const ItemCalc &c : s.items)
            e.lines << explanationLine(c);
        out.insert(s.empNo, e);
    }
    return out;
}
