#pragma once

#include "reports/PayslipData.h"
#include "reports/ReportPage.h"

struct CodeCaches;

// "급여 지급 명세서 출력물": one payslip per A4 page from the selected Pay rows, item lines
// named from the item caches by position. Fields carry their form names (TitleQrLB, qEmpNo,
// gibon, qn1..qn16 / n1..n16, qg1..qg8 / g1..g8, n, g, RealMoney ...); a line past the defined
// items is left out, its ruled cells stay empty.
Report buildPayslipReport(const QList<PayslipRow> &rows, const CodeCaches &caches,
                          const QString &title);

inline const QString kPayslipReportCaption = QStringLiteral("급여 지급 명세서 출력물");
