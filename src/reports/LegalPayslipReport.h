#pragma once

#include "reports/PayslipData.h"
#include "reports/ReportPage.h"

struct CodeCaches;

// The payslip the law asks for, one employee after another on A4: who he is (number, name,
// department, position, step), the month and the pay date; base pay, bonus and every allowance
// with its amount, every deduction, both totals and the net pay; the month's hours of extra
// work; and under "계산 방법" each stored line of how an amount was worked out. What does not
// fit goes on to a page of the same employee headed with him and "(계속)", never cut and never
// shared with the next one. Without a stored explanation the pay date and hours read
// kNotRecorded.
//
// Fields carry names for tests and pictures: TitleQrLB, qEmpNo, qEmpName, qDeptName,
// qPosiName, qHobong, PayMonth, PayDate; gibon, bonus, qn1../n1.., TaxSo, TaxJu, Gabul,
// qg1../g1.., n, g, RealMoney; Overtime, Night, Holiday, HolidayOvertime, HolidayNight; one
// Explain per line (ExplainMore for the text lines a long one wraps on to).
Report buildLegalPayslipReport(const QList<PayslipRow> &rows, const CodeCaches &caches,
                               const PayslipSelection &selection);

inline const QString kNotRecorded = QStringLiteral("기록 없음");
inline const QString kExtraHoursCaption = QStringLiteral("이달의 연장·야간·휴일 근로시간");
inline const QString kExplanationCaption = QStringLiteral("계산 방법");

// What the legal payslip states, the same on paper and in the workbook.

// "2026-11" as "2026년 11월".
QString payMonthText(const QString &payMonth);
// The stored pay date, or kNotRecorded.
QString payDateText(const PayslipRow &row);
// "h시간 m분" of a number of minutes.
QString hoursAndMinutes(int minutes);

// The month's extra work in the order printed: "연장", "야간", "휴일", "휴일연장", "휴일야간".
struct ExtraHours {
    QString caption;
    QString field;  // the report field: "Overtime" ...
    QString text;   // hoursAndMinutes, or kNotRecorded without a stored explanation
};
QList<ExtraHours> extraHours(const PayslipRow &row);

// The stored lines of how the amounts were worked out; kNotRecorded alone when none were
// stored, and a line saying so when the stored ones are none.
QStringList explanationLines(const PayslipRow &row);
