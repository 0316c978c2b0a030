/*
 * Issues certificates from the command line as a PDF. The arguments fill one request, which starts
 * with today as the issue date and is checked for options that exclude each other. Only then are
 * the offscreen application, the database and the output target set up, in that order. The request
 * yields a batch of certificates, the batch becomes a report, and the report is written out; a
 * refused batch prints its own message and nothing is written.
 */
#include "cli/CertificateCommand.h"

#include "cli/OffscreenGui.h"
#include "cli/Options.h"
#include "cli/ReportPdf.h"
#include "reports/CertificateBatch.h"
#include "reports/CertificateReport.h"
#include "cli/Terminal.h"
#include "data/TdmZeze.h"
#include "reports/ReportPage.h"

#include <QDate>
#include <optional>

namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl certificate DIR [--kind career|employment|retirement] [--employee EMPNO] "
    "[--purpose TEXT] [--date yyyy-mm-dd] [--blank] --pdf FILE [--force]");

struct CertificateArgs {
    CertificateRequest request;
    bool force = false;
    QString dir, pdf;
};

std::optional<CertificateArgs> parse(const QStringList &args)
{
    CertificateArgs a;
    // Set before the options are read, so that --date replaces it and a run without --date still
    // carries a valid day.
    a.request.issueDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    Options options(kUsage);
    options.flag(QStringLiteral("--force"), [&a] { a.force = true; })
        .flag(QStringLiteral("--blank"), [&a] { a.request.blank = true; })
        .value(QStringLiteral("--kind"),
               [&a](const QString &value) {
                   if (value == QLatin1String("career"))
                       a.request.kind = CertificateKind::Career;
                   else if (value == QLatin1String("employment"))
                       a.request.kind = CertificateKind::Employment;
                   else if (value == QLatin1String("retirement"))
                       a.request.kind = CertificateKind::Retirement;
                   else
                       return QStringLiteral("알 수 없는 증명서 종류: ") + value;
                   // An empty string means the value was accepted; the branch above returns the
                   // text of a refusal instead. The names must match exactly, so "Career" is
                   // refused as unknown.
                   return QString();
               })
        .value(QStringLiteral("--employee"),
               [&a](const QString &value) {
                   // A blank number must not slip through: an empty empNo later counts as no
                   // employee named, so a script with an unset variable would ask for the
                   // certificates of everyone instead of one person.
                   if (value.trimmed().isEmpty())
                       return QStringLiteral("--employee 에 사원 번호가 없습니다.");
                   a.request.empNo = value;
                   return QString();
               })
        .value(QStringLiteral("--purpose"), Options::into(a.request.purpose))
        .value(QStringLiteral("--date"), Options::date(a.request.issueDate))
        .value(QStringLiteral("--pdf"), Options::into(a.pdf));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    if (a.dir.isEmpty() || a.pdf.isEmpty()) {
        options.refuse(QStringLiteral("프로그램 폴더와 --pdf 가 필요합니다."));
        return std::nullopt;
    }
    // The blank form belongs to nobody, so naming an employee with it is a contradiction. This can
    // be judged only after all options are read, since they may come in either order.
    if (a.request.blank && !a.request.empNo.isEmpty()) {
        options.refuse(QStringLiteral("--blank 와 --employee 는 함께 쓸 수 없습니다."));
        return std::nullopt;
    }
    return a;
}

}  // namespace

int runCertificate(char *programName, const QStringList &args)
{
    const auto a = parse(args);
    if (!a)
        return 2;
    const OffscreenGui gui(programName);
    TdmZeze dm(a->dir);
    const auto target = openWorkplaceFor(dm, a->pdf, a->force);
    if (!target)
        return 1;
    CertificateBatch batch;
    Report report;
    if (!makeOrTell(QStringLiteral("사원 자료를 읽을 수 없습니다."), [&] {
            batch = issueCertificates(dm, a->request);
            // The report is built only from an accepted batch. A refused one leaves it empty, and
            // the check after the guarded step stops the run before that empty report could be
            // written.
            if (batch.ok())
                report = buildCertificateReport(batch.certificates);
        }))
        return 1;
    if (!batch.ok()) {
        printErr(batch.message);
        return 1;
    }
    // One certificate a page.
    return writeReportPdf(report, *target, a->pdf,
                          QStringLiteral("%1 %2장").arg(report.title).arg(report.pages.size()));
}
