#pragma once

#include "reports/LabourCostData.h"
#include "reports/ReportPage.h"

// The daily labour-cost statement on A4 landscape: on every page the title, the period, the
// construction name and the site manager (or the trade name) and the column headings; two lines
// per worker; the totals of gross pay, advances, income and local tax and net pay at the end.
// The day columns hold positions 1-15 on the first line and 16-31 on the second, so the second
// line has sixteen; a position past the period stays blank in the headings and the cells.
//
// Named fields: Title, Date1, Date2, GongSaLB, GongSa, SoJangLB, SoJang, InLB; headings qDate1..31;
// per worker PartName, PosiName, EmpName, JuminNo1, JuminNo2, Addr1, Addr2, pDate1..31, DayNum,
// Danga, N, Gabul, TaxSo, TaxJu, RealMoney; totals SumLB, sN, sGabul, sTaxSo, sTaxJu, sRealMoney.
Report buildLabourCostReport(const LabourCost &statement);

inline const QString kLabourCostCaption = QStringLiteral("일용 노무비 명세서");
