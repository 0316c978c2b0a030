#pragma once

#include "reports/LedgerData.h"
#include "reports/ReportPage.h"

// The payroll ledger on A4 landscape: a title band (title, trade name to the right), the
// column header on every page, one detail band per row and the column totals at the end.
// Each column stacks its values: three in the regular ledger, two in the day-rate ledger.
//
// Named fields: TitleQrLB, ComLB, PageNo ("2 / 5" at the foot of every page); header labels qn1.. and qg1.. (item names); detail fields
// RowNo, EmpName, DeptPosi, Hobong (regular) or DeptName, WorkDay (day rate), Gibon, Bonus,
// n1.., N, TaxSo, TaxJu, g1.., Gabul, G, RealMoney; totals SumLB, sGibon, sBonus, sn1.., sN,
// sTaxSo, sTaxJu, sg1.., sGabul, sG, sRealMoney. A slot past the listed items is switched off:
// its label, field and total are left out and the ruled cell stays empty.
Report buildLedgerReport(const Ledger &ledger);

inline const QString kLedgerReportCaption = QStringLiteral("임금 대장 출력물");
inline const QString kDayLedgerReportCaption = QStringLiteral("급여 대장 출력물");
