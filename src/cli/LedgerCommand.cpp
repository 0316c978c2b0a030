/*
 * Writes the ledger of one month, monthly or daily and optionally for one job, to a PDF. The
 * arguments are parsed first, then the workplace is opened and the target checked, then the job
 * name becomes a code, and selection, reading and layout follow in that order. Each step returns
 * at its first failure: 2 for arguments, 1 for what comes after them.
 */
#include "cli/LedgerCommand.h"

#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "cli/ReportPdf.h"
#include "cli/Options.h"
#include "cli/OutputTarget.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "reports/LedgerData.h"
#include "reports/LedgerReport.h"
#include "reports/ReportPainter.h"


namespace {

const QString kUsage = QStringLiteral(
    "사용법: zezectl ledger DIR --month yyyy-mm [--daily] [--job NAME] --pdf FILE [--force]");

struct LedgerArgs {
    YearMonth month;
    bool force = false;
    QString dir, job, pdf;
    // Set together with job, so the selection is told outright whether to filter by job.
    bool daily = false, byJob = false;
};

std::optional<LedgerArgs> parse(const QStringList &args)
{
    LedgerArgs a;
    Options options(kUsage);
    options.flag(QStringLiteral("--daily"), [&a] { a.daily = true; })
        .flag(QStringLiteral("--force"), [&a] { a.force = true; })
        .value(QStringLiteral("--month"), Options::month(a.month))
        .value(QStringLiteral("--job"),
               [&a](const QString &value) {
                   a.job = value;
                   a.byJob = true;
                   return QString();
               })
        .value(QStringLiteral("--pdf"), Options::into(a.pdf));
    if (!options.read(args))
        return std::nullopt;
    a.dir = options.dir();
    if (a.dir.isEmpty() || !a.month.given() || a.pdf.isEmpty()) {
        options.refuse(QStringLiteral("프로그램 폴더, --month 와 --pdf 가 필요합니다."));
        return std::nullopt;
    }
    return a;
}

}  // namespace

int runLedger(char *programName, const QStringList &args)
{
    const auto a = parse(args);
    if (!a)
        return 2;

    const OffscreenGui gui(programName);
    TdmZeze dm(a->dir);
    const auto target = openWorkplaceFor(dm, a->pdf, a->force);
    if (!target)
        return 1;
    QString jobCode;
    if (a->byJob) {
        // The lookup needs the open workplace, so it cannot be part of parse. An empty code means
        // the name is unknown, and stopping here keeps a job filter without a code out of the
        // selection.
        jobCode = jobCodeByName(dm, a->job);
        if (jobCode.isEmpty()) {
            printErr(QStringLiteral("등록되지 않은 직종입니다: ") + a->job);
            return 1;
        }
    }
    const LedgerSelection s = selectLedger({a->month.text(), a->daily, a->byJob, jobCode});
    if (!s.ok()) {
        // A refusal without a message of its own is reported with the general month text.
        printErr(s.message.isEmpty() ? kMonthRefused : s.message);
        return 1;
    }
    LedgerResult read;
    Report report;
    if (!makeOrTell(QStringLiteral("급여 자료를 읽을 수 없습니다."), [&] {
            read = readLedger(dm, s);
            // The ledger is laid out from a successful read alone; a refusal is printed after the
            // lambda.
            if (read.ok())
                report = buildLedgerReport(read.ledger);
        }))
        return 1;
    if (!read.ok()) {
        printErr(read.message);
        return 1;
    }
    return writeReportPdf(report, *target, a->pdf,
                          QStringLiteral("%1 %2명").arg(read.ledger.title).arg(read.ledger.rows.size()));
}
