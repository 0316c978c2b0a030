#pragma once

#include <QList>
#include <QString>
#include <optional>

class TdmZeze;

// What a certificate of career, employment or retirement states about one employee, or the
// blank form of one. Issuing a certificate records nothing.

enum class CertificateKind { Career, Employment, Retirement };

inline const QString kCertificateNoName = QStringLiteral("사원 코드가 누락 되었습니다");
inline const QString kCertificateUnknownEmployee = QStringLiteral("등록이 안된 사원 코드입니다.");
// A retirement certificate needs a leaving date on or before the issue date; without one it
// would certify a retirement that has not happened.
inline const QString kCertificateNotRetired =
    QStringLiteral("발행일자에 재직 중인 사원입니다.\r퇴직 증명서를 발급할 수 없습니다.");
// Nobody can be certified for a time before he joined.
inline const QString kCertificateBeforeEntry =
    QStringLiteral("발행일자가 입사일보다 앞섭니다.\r증명서를 발급할 수 없습니다.");
inline const QString kCertificateLeftBeforeEntry =
    QStringLiteral("퇴사일이 입사일보다 앞섭니다.\r증명서를 발급할 수 없습니다.");
inline const QString kCertificateNoEntryDate =
    QStringLiteral("입사일이 입력되지 않은 사원입니다.\r증명서를 발급할 수 없습니다.");
inline const QString kCertificateBadIssueDate = QStringLiteral("발행일자가 올바른 날짜가 아닙니다.");

// "경 력", "재 직", "퇴 직": the word the title puts before "증 명 서".
QString certificateWord(CertificateKind kind);
// "경력 증명서 발급" and so on: the selection window's caption.
QString certificateCaption(CertificateKind kind);

// A date "yyyy-mm-dd" as a certificate prints it: "2020년 03월 02일", leading zeros kept.
QString certificateDate(const QString &date);

// The employee's row as the certificate needs it; dates checked and in the form "yyyy-mm-dd",
// OutDate "" when no leaving date is stored.
struct CertificateEmployee {
    QString EmpNo, EmpName, JuminNo, PosiName, InDate, OutDate, Addr1, Addr2;
};

// The workplace's name and representative (Com "상호" and "대표").
struct CertificateIssuer {
    QString company, representative;
};

// The texts one certificate page prints; every field is empty on a blank form except the
// title word and the issuer.
struct CertificateContent {
    CertificateKind kind = CertificateKind::Employment;
    QString word;
    QString EmpName, JuminNo, PosiName;
    QString periodStart, periodEnd;  // printed dates, or "현재" for the end
    QString Addr1, Addr2;
    QString purpose;
    QString dateLine;
    CertificateIssuer issuer;
};

struct CertificateResult {
    QString message;  // why this certificate cannot be issued; empty when it can
    CertificateContent content;
    bool ok() const { return message.isEmpty(); }
};

// True when the employee has left by the issue date ("yyyy-mm-dd"): a leaving date is stored
// and does not lie after it.
bool hasLeftBy(const CertificateEmployee &e, const QString &issueDate);

// The certificate of one employee. The period ends with the leaving date for anyone who has
// left by the issue date, and with "현재" for anyone still employed; a retirement certificate
// for someone still employed, any certificate issued before the entry date and a period that
// ends before it starts are refused, as is an issue date that is no calendar date.
CertificateResult fillCertificate(CertificateKind kind, const CertificateEmployee &employee,
                                  const QString &purpose, const QString &issueDate,
                                  const CertificateIssuer &issuer);
// The blank form: only the title word, the fixed texts and the issuer.
CertificateContent blankCertificate(CertificateKind kind, const CertificateIssuer &issuer);

// The reads behind the certificates. They throw DbError when the database refuses, and
// DataValueError for a stored entry or leaving date that is no date: a certificate must not
// print a period made of such text.
namespace CertificateStore {

CertificateIssuer issuer(TdmZeze &dm);
// The employee of that number (trimmed); nothing when there is none.
std::optional<CertificateEmployee> employee(TdmZeze &dm, const QString &empNo);
// Every employee in service on day, in number order.
QList<CertificateEmployee> inService(TdmZeze &dm, const QString &day);
// Every employee who has left by day, in number order.
QList<CertificateEmployee> leftBy(TdmZeze &dm, const QString &day);

}  // namespace CertificateStore
