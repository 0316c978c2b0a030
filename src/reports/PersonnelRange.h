#pragma once

#include <QList>
#include <QString>

class TdmZeze;

// Which employees the personnel card and the record book print: a range of employee numbers
// chosen in their window, or on the command line one number or every employee in service.

inline const QString kRangeNoStart = QStringLiteral("검색을 시작할 사원 코드를 입력하세요");
inline const QString kRangeNoEnd = QStringLiteral("검색을 종료할 사원 코드를 입력하세요");
inline const QString kRangeNoEmployee = QStringLiteral("출력할 사원이 없습니다.");

struct PersonnelRange {
    enum class Outcome { Ok, NoStart, NoEnd };
    Outcome outcome = Outcome::Ok;
    QString first, last;  // trimmed, first <= last as text
    bool ok() const { return outcome == Outcome::Ok; }
    QString message() const;
};

// Both numbers must be given; a range given backwards is turned round.
PersonnelRange selectPersonnelRange(const QString &start, const QString &end);

// The employee's master record as the reports print it: codes as names.
struct PersonnelMaster {
    QString EmpNo, EmpName, DeptName, PosiName, JuminNo, PostNo, Addr1, Addr2, TelNo, HandNo,
        InDate, OutDate, LastEdu, Picture;
};

namespace PersonnelMasters {

// The employees whose number lies between first and last (text order), by number.
QList<PersonnelMaster> inRange(TdmZeze &dm, const QString &first, const QString &last);
// Every employee in service on day ("yyyy-mm-dd"), by number; a leaving date that is empty
// text counts as none, as the masked blank does.
QList<PersonnelMaster> inService(TdmZeze &dm, const QString &day);

}  // namespace PersonnelMasters
