#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class TdmZeze;

// What a payslip states of how one employee's pay of a month was worked out, as the run (or a
// later correction in the review) stored it beside his Pay row: the pay date, the month's
// hours of extra work and one plain Korean line per item with an amount, whose numbers give
// that amount ("연장근로수당: 12시간 30분 × 통상시급 15,000원 × 1.5 = 281,250원").
struct PayslipExplanation {
    QString payDate;  // "yyyy-mm-dd", as entered for the run
    // Minutes of the month's extra work as the run counted them from the attendance rows.
    int overtimeMinutes = 0;         // 연장
    int nightMinutes = 0;            // 야간
    int holidayMinutes = 0;          // 휴일
    int holidayOvertimeMinutes = 0;  // 휴일연장
    int holidayNightMinutes = 0;     // 휴일야간
    // Allowances first, then deductions, each in item-code order.
    QStringList lines;
};

// The stored explanations of the month for employee numbers fromEmpNo..toEmpNo (either may be
// empty: no bound), keyed by EmpNo. An employee whose Pay row was stored before explanations
// were kept has none in the map. Throws DbError when the database refuses and DataValueError
// naming the row when a stored input cannot be read.
QMap<QString, PayslipExplanation> readPayslipExplanations(TdmZeze &dm, const QString &payMonth,
                                                          const QString &fromEmpNo,
                                                          const QString &toEmpNo);
