#pragma once

#include "reports/CertificateData.h"

#include <QList>
#include <QString>

class TdmZeze;

// Which certificates to issue at once: of one employee, or of everyone the kind is for
// (retirement certificates for those who have left by the issue date, the others for those
// in service on it), or the blank form.
struct CertificateRequest {
    CertificateKind kind = CertificateKind::Employment;
    QString empNo;      // empty: everyone the kind is for
    bool blank = false;
    QString purpose;
    QString issueDate;  // "yyyy-mm-dd"
};

inline const QString kCertificateNobody = QStringLiteral("증명서를 발급할 사원이 없습니다.");

struct CertificateBatch {
    QString message;  // why nothing is issued; empty when every certificate can be
    QList<CertificateContent> certificates;
    bool ok() const { return message.isEmpty(); }
};

// All or nothing: when one employee's certificate is refused, the message names him and no
// certificate is issued, so a batch never lacks a page in silence. Throws DbError and
// DataValueError as the reads do.
CertificateBatch issueCertificates(TdmZeze &dm, const CertificateRequest &request);
