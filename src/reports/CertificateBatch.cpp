/*
 * Turns one request into finished certificate contents: the blank form, one employee's paper, or
 * one for everyone the kind applies to. The issuer is read first because the blank form prints it
 * too. The issue date is then put into one fixed form, and that text drives both the choice of
 * employees and each fill. A refusal leaves the list empty and the message set.
 */
#include "reports/CertificateBatch.h"

#include "data/CheckedValues.h"
#include "data/DateRoutines.h"

CertificateBatch issueCertificates(TdmZeze &dm, const CertificateRequest &request)
{
    CertificateBatch batch;
    const CertificateIssuer issuer = CertificateStore::issuer(dm);
    if (request.blank) {
        batch.certificates << blankCertificate(request.kind, issuer);
        return batch;
    }
    const QDate issued = strToDate(request.issueDate);
    if (!valDate(issued)) {
        batch.message = kCertificateBadIssueDate;
        return batch;
    }
    const QString day = issued.toString(QStringLiteral("yyyy-MM-dd"));
    QList<CertificateEmployee> employees;
    // A given number bypasses the selection by date, so an employee who does not suit the kind is
    // refused by fillCertificate with a reason instead of being left out.
    if (!request.empNo.trimmed().isEmpty()) {
        const auto one = CertificateStore::employee(dm, request.empNo);
        if (!one) {
            batch.message = kCertificateUnknownEmployee;
            return batch;
        }
        employees << *one;
    } else if (request.kind == CertificateKind::Retirement) {
        employees = CertificateStore::leftBy(dm, day);
    } else {
        employees = CertificateStore::inService(dm, day);
    }
    if (employees.isEmpty()) {
        batch.message = kCertificateNobody;
        return batch;
    }
    for (const CertificateEmployee &e : employees) {
        const CertificateResult r = fillCertificate(request.kind, e, request.purpose, day, issuer);
        if (!r.ok()) {
            batch.certificates.clear();
            batch.message = employeeRow(e.EmpNo, e.EmpName) + QStringLiteral(": ") + r.message;
            return batch;
        }
        batch.certificates << r.content;
    }
    return batch;
}
