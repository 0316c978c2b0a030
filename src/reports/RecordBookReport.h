#pragma once

#include "reports/PersonnelRecords.h"
#include "reports/ReportPage.h"

// The personnel record book on A4 portrait: for each employee a front page (title, "No.",
// the issue date line, master record and photo, schooling, languages, physical condition,
// licences, military service and hobbies, previous work, family) and a page of appointments
// and rewards. Rows that do not fit a block's ruled rows (4 schools, 2 licences, 3 previous
// employers, 5 family members, 22 appointments, 5 rewards) are never dropped: they follow on
// continuation pages of that employee, each block headed "(계속)", so the newest appointment,
// the current position, is always printed.
//
// Named fields: Title, IssueDate; EmpName, EmpNo, DeptName, PosiName, JuminNo, InDate, Addr1,
// Addr2, ComName, LastEdu, TelNo; Photo; School<r>_<c>, License<r>_<c>, PreWork<r>_<c>,
// Family<r>_<c>, Bal<r>_<c>, Sang<r>_<c> with r the row's place in its whole list (so Bal23_1
// is the 23rd appointment, on a continuation page); Height, Weight, Eye, Ill, Blood, NonColor,
// Army, Habbit, Good; MoreWho heading the continuation pages and More<prefix> each continued
// block ("발   령   사   항 (계속)").
Report buildRecordBookReport(const QList<PersonnelRecords> &records, const QString &issueLine);

// One record with the fixed texts and empty cells only, no issue date.
Report buildBlankRecordBookReport();

inline const QString kRecordBookCaption = QStringLiteral("인사기록부 출력물");

constexpr int kBookSchools = 4;
constexpr int kBookLicences = 2;
constexpr int kBookPreWork = 3;
constexpr int kBookFamily = 5;
constexpr int kBookAppointments = 22;
constexpr int kBookRewards = 5;

// The issue date line cut from the date as typed: "2005-03-02" gives "2005년 03월 02일 발행".
QString issueDateLine(const QString &typed);
