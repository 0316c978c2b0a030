#pragma once

#include "insurance/InsuranceStatementData.h"
#include "reports/ReportPage.h"

// The yearly insurance payment statement on A4 landscape. Every page: the title, the period at
// the left, the business name and number at the right, the column headings; two lines per
// employee (name, entry date and the twelve premiums with their sum; resident number, leaving
// date and the same amounts again); the column totals after the last; the page number and the
// business name at the foot. The columns "정산 금액" and "차감 금액" are left for the hand.
//
// Named fields: Title, Period, ComName, ComNo; headings qMon1..qMon12; detail EmpName, InDate,
// Mon1..Mon12, MonSum on the first line and JuminNo, OutDate, Mon1b..Mon12b, MonSumb on the
// second; totals SumLB, sMon1..sMon12, sMonSum and sMon1b..sMonSumb; footer PageNo, FootCom.
Report buildInsuranceStatementReport(const InsuranceStatement &statement);

// A stored date as printed: 2013-03-02 as 2013.03.02.
QString statementDate(const QString &date);
