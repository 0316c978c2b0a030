#pragma once

#include "reports/AddressBookData.h"
#include "reports/ReportPage.h"

// The employee address book on A4 landscape: the title on the first page, the column headings
// on every page (a reader of page 3 needs them as much as one of page 1), one ruled line per
// employee. No lines prints the headings only.
//
// Named fields per line: EmpNo (centred), DeptName, PosiName, EmpName, Addr, TelNo, HandNo;
// the title is Title.
Report buildAddressBookReport(const QList<AddressBookRow> &rows);

inline const QString kAddressBookReportCaption = QStringLiteral("사원 주소록 출력물");
