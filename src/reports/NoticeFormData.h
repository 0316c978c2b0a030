#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class TdmZeze;

// The attendance notice: an employee's request for leave, training, official business,
// absence, late arrival or early leave, printed from the window's fields and the employee's
// row, or blank for filling in by hand. Nothing is stored.

inline const QString kNoticeNoEmployee = QStringLiteral("사원 코드가 누락 되었습니다");
inline const QString kNoticeNoKind = QStringLiteral("근태구분을 선택해주세요.");
inline const QString kNoticeUnknownEmployee = QStringLiteral("등록이 안된 사원 코드입니다.");
inline const QString kNoticeBadDate = QStringLiteral("올바른 날짜를 입력해 주세요.");
// A period that ends before it starts would print a day count that means nothing.
inline const QString kNoticeReversedPeriod =
    QStringLiteral("근태 기간의 마지막 날이 첫 날보다 앞섭니다.");

// The longest texts the window's fields take.
constexpr int kNoticeTelLength = 20;
constexpr int kNoticePlaceLength = 50;
constexpr int kNoticeDeputyLength = 20;

// The kinds in the order of the window's choice (index 0 to 7).
const QStringList &noticeKinds();

// What the window (or zezectl) hands over.
struct NoticeRequest {
    bool blank = false;
    QString empNo;
    int kind = 0;         // -1 when none is chosen
    QDate from, to;       // the period, both days counted
    QDate written;        // date of writing
    QString tel, place, deputy;
};

// The texts the form prints; empty ones leave their cell empty.
struct NoticeForm {
    bool blank = false;
    int kind = 0;
    QString deptName, empName, posiName, inDate;  // blank on a blank form
    QString fromLine, toLine, days, written, deputy;
    QString place, tel;
};

struct NoticeResult {
    enum class Refusal { None, NoEmployee, NoKind, UnknownEmployee, BadDate, ReversedPeriod };
    Refusal refusal = Refusal::None;
    QString message;  // the sentence told for the refusal
    NoticeForm form;
    bool ok() const { return refusal == Refusal::None; }
};

// Checks the request in the window's order (employee number, kind, registered employee, then
// the period) and fills the form. A blank form is not checked. Throws DbError.
NoticeResult prepareNotice(TdmZeze &dm, const NoticeRequest &request);
