#pragma once

#include "reports/NoticeFormData.h"
#include "reports/ReportPage.h"

// The attendance notice "근   태   계" on one A4 portrait page: the ruled table of the person,
// the kind (the chosen one ringed by an ellipse), the period, where to reach the person and an
// empty reason, the request sentence, and the date, name and deputy at the bottom right.
//
// Named fields: Title; DeptName, EmpName, PosiName, InDate (left out on a blank form, their
// cells stay ruled and empty); Kind1..Kind8 (the captions) and KindMark (the ellipse); Period1,
// Period2, Days; Place, Tel; Written, SignName, Deputy.
Report buildNoticeFormReport(const NoticeForm &form);

inline const QString kNoticeReportCaption = QStringLiteral("근태신고계 출력물");
