/*
 * Reads employees from SaWon, decides whether a certificate may be issued and fills in its texts.
 * Single and group reads share one select and one row reader; the groups load everyone and filter
 * here, so the retirement list and fillCertificate apply the same hasLeftBy test. Dates stay text
 * in the form "yyyy-mm-dd", which makes plain string comparison follow the calendar.
 */
#include "reports/CertificateData.h"

#include "data/DateRoutines.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QSqlQuery>

namespace {

const QString kNow = QStringLiteral("현재");

// The position's name comes with the row; an employee without a position prints none.
const QString kSelect = QStringLiteral(
    "select s.EmpNo, s.EmpName, s.JuminNo, "
    "(select p.PosiName from Posi p where p.PosiNo = s.PosiNo order by p.rowid limit 1) as PosiName, "
    "s.InDate, s.OutDate, s.Addr1, s.Addr2 from SaWon s");

// The column numbers below follow the order of the fields in kSelect, so the two must change
// together. Callers append only their own condition and order to it.
QList<CertificateEmployee> read(TdmZeze &dm, const QString &sql, const QVariantList &binds = {})
{
    StoredRows q(dm.ZezeConn(), {QStringLiteral("SaWon"), QStringLiteral("Posi")}, sql, binds,
                 {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    QList<CertificateEmployee> out;
    while (q.next()) {
        CertificateEmployee e;
        e.EmpNo = q.text(0);
        e.EmpName = q.text(1);
        e.JuminNo = q.text(2);
        e.PosiName = q.text(3);
        e.InDate = q.date(4);
        e.OutDate = q.date(5);
        e.Addr1 = q.text(6);
        e.Addr2 = q.text(7);
        out << e;
    }
    return out;
}

// Both group lists get their number order from this sort, since the filters keep the sequence.
QList<CertificateEmployee> everyone(TdmZeze &dm)
{
    return read(dm, kSelect + QStringLiteral(" order by s.EmpNo"));
}

}  // namespace

QString certificateWord(CertificateKind kind)
{
    // With no default label a compiler can warn about a kind added later; the empty return serves
    // only values outside the enum.
    switch (kind) {
    case CertificateKind::Career:
        return QStringLiteral("경 력");
    case CertificateKind::Employment:
        return QStringLiteral("재 직");
    case CertificateKind::Retirement:
        return QStringLiteral("퇴 직");
    }
    return {};
}

QString certificateCaption(CertificateKind kind)
{
    return QString(certificateWord(kind)).remove(QLatin1Char(' '))
           + QStringLiteral(" 증명서 발급");
}

QString certificateDate(const QString &date)
{
    // Cuts by position: "2020-03-02" gives "2020", "03" and "02". Nothing is checked here, so
    // callers must pass the ten-character form.
    return date.mid(0, 4) + QStringLiteral("년 ") + date.mid(5, 2) + QStringLiteral("월 ")
           + date.mid(8, 2) + QStringLiteral("일");
}

bool hasLeftBy(const CertificateEmployee &e, const QString &issueDate)
{
    // The empty test is needed because an empty text sorts before every date and would count as
    // having left. Leaving on the issue date itself counts as left.
    return !isEmptyDate(e.OutDate) && e.OutDate <= issueDate;
}

CertificateContent blankCertificate(CertificateKind kind, const CertificateIssuer &issuer)
{
    CertificateContent c;
    c.kind = kind;
    c.word = certificateWord(kind);
    c.issuer = issuer;
    return c;
}

// The checks run before any text is filled in, so a refused result carries only default content
// beside its message.
CertificateResult fillCertificate(CertificateKind kind, const CertificateEmployee &employee,
                                  const QString &purpose, const QString &issueDate,
                                  const CertificateIssuer &issuer)
{
    CertificateResult r;
    const QDate issued = strToDate(issueDate);
    if (!valDate(issued)) {
        r.message = kCertificateBadIssueDate;
        return r;
    }
    const QString day = issued.toString(QStringLiteral("yyyy-MM-dd"));
    // This must come before the comparison with the issue date: an empty entry date sorts lowest
    // and would pass it.
    if (employee.InDate.isEmpty()) {
        r.message = kCertificateNoEntryDate;
        return r;
    }
    if (employee.InDate > day) {
        r.message = kCertificateBeforeEntry;
        return r;
    }
    // Catches a period running backwards, such as entry 2020-03-02 with leaving date 2019-12-31.
    if (!isEmptyDate(employee.OutDate) && employee.OutDate < employee.InDate) {
        r.message = kCertificateLeftBeforeEntry;
        return r;
    }
    const bool left = hasLeftBy(employee, day);
    if (kind == CertificateKind::Retirement && !left) {
        r.message = kCertificateNotRetired;
        return r;
    }
    CertificateContent &c = r.content;
    // The blank form supplies kind, word and issuer; c refers into r, so the texts added below are
    // returned with it.
    c = blankCertificate(kind, issuer);
    c.EmpName = employee.EmpName;
    c.JuminNo = employee.JuminNo;
    c.PosiName = employee.PosiName;
    c.Addr1 = employee.Addr1;
    c.Addr2 = employee.Addr2;
    c.purpose = purpose;
    c.dateLine = certificateDate(day);
    c.periodStart = certificateDate(employee.InDate);
    // A leaving date still ahead is not yet true on the day the paper is signed.
    c.periodEnd = left ? certificateDate(employee.OutDate) : kNow;
    return r;
}

namespace CertificateStore {

CertificateIssuer issuer(TdmZeze &dm)
{
    return {dm.getComName(QStringLiteral("상호")), dm.getComName(QStringLiteral("대표")).trimmed()};
}

std::optional<CertificateEmployee> employee(TdmZeze &dm, const QString &empNo)
{
    // Should a number be stored twice, the row with the lowest rowid is taken.
    const QList<CertificateEmployee> found =
        read(dm, kSelect + QStringLiteral(" where s.EmpNo = ? order by s.rowid limit 1"),
             {empNo.trimmed()});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<CertificateEmployee> inService(TdmZeze &dm, const QString &day)
{
    QList<CertificateEmployee> out;
    // The leading :: in the test picks the global inService; without it the name would find this
    // namespace's own function.
    for (const CertificateEmployee &e : everyone(dm))
        if (::inService(e.InDate, e.OutDate, day))
            out << e;
    return out;
}

QList<CertificateEmployee> leftBy(TdmZeze &dm, const QString &day)
{
    QList<CertificateEmployee> out;
    for (const CertificateEmployee &e : everyone(dm))
        if (hasLeftBy(e, day))
            out << e;
    return out;
}

}  // namespace CertificateStore
