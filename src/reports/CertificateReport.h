#pragma once

#include "reports/CertificateData.h"
#include "reports/ReportPage.h"

#include <QList>

// Certificates on A4 portrait, one page each, in the order given: the title (the kind's word
// and "증 명 서"), the ruled table of name, resident number, position, the period ("… 부터 …
// 까지"), the address on two lines and the purpose, then "상기 사실이 틀림없음을 증명함", the
// date line, the company name and the representative's line with " (인)".
//
// Named fields: Title; EmpName, JuminNo, PosiName, PeriodStart, PeriodFrom, PeriodEnd, PeriodTo,
// Addr1, Addr2, Purpose; Sentence, DateLine, ComName, Daepyo.
//
// An empty list is a fault of the caller and throws ReportLayoutError: no paper without a
// certificate on it. So does a text too long for its box even at the smallest size: a
// certificate never prints a cut text.
Report buildCertificateReport(const QList<CertificateContent> &certificates);

// "재직 증명서": the preview's caption for certificates of that kind.
QString certificateReportTitle(CertificateKind kind);
