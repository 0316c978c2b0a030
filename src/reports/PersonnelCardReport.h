#pragma once

#include "reports/PersonnelRecords.h"
#include "reports/ReportPage.h"

// The personnel card on A4 portrait: for each employee a front page ("<앞면>": master record
// and photo, schooling, previous work, family, housing and military service, guarantees, hobby
// and skill) and a back page ("<뒷면>": physical condition, character, licences and the blocks
// kept by hand). Its blocks hold 4 schools, 4 previous employers, 5 family members and
// 3 licences, the newest first (family by relation); more rows are not printed.
//
// Named fields: EmpName, EmpNo, DeptName, PosiName, JuminNo, PostNo, Addr1, Addr2, TelNo,
// HandNo; Photo; School<r>_<c>, PreWork<r>_<c>, Family<r>_<c>, License<r>_<c>; the housing mark
// PlaceMark1..PlaceMark5 (an ellipse round the option); Army; guarantors Bo<n>Name, Bo<n>Rel,
// Bo<n>Period, Bo<n>Addr, Bo<n>Tel (n = 1, 2) and the institution BoName, BoKeum, BoPeriod;
// Habbit, Good; EyeL, EyeR, Height, Weight, Ill, Blood, NonColor, Strong, Weak.
Report buildPersonnelCardReport(const QList<PersonnelRecords> &cards);

// One card with the fixed texts and empty cells only, to be filled in by hand.
Report buildBlankPersonnelCardReport();

inline const QString kPersonnelCardCaption = QStringLiteral("사원카드 출력물");

// Rows the card's blocks hold.
constexpr int kCardSchools = 4;
constexpr int kCardPreWork = 4;
constexpr int kCardFamily = 5;
constexpr int kCardLicences = 3;

// The housing option the card marks for a Sawon2.Place: 1 자가, 2 전세, 3 하숙, 4 기숙사,
// 5 anything else, the empty text included.
int housingMark(const QString &place);
