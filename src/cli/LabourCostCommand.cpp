/*
 * Writes one month's daily labour-cost statement to a PDF. Bad arguments end with 2; a refused
 * workplace, target or data read ends with 1; otherwise the result of writeReportPdf is the exit
 * code. The target is checked before the data is read, so a refused file name costs no
 * calculation.
 */
#include "cli/LabourCostCommand.h"

#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "cli/Options.h"
#include "cli/OutputTarget.h"
#include "cli/ReportPdf.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "reports/LabourCostData.h"
#include "reports/LabourCostReport.h"

namespace {

const QString kUsage =
    QStringLiteral("사용법: zezectl labourcost DIR --month yyyy-mm --pdf FILE [--force]");

}  // namespace

int runLabourCost(char *programName, const QStringList &args)
{
    YearMonth month;
    QString pdf;
    bool force = false;
    Options options(kUsage);
    options.flag(QStringLiteral("--force"), [&force] { force = true; })
        .value(QStringLiteral("--month"), Options::month(month))
        .value(QStringLiteral("--pdf"), Options::into(pdf));
    if (!options.read(args))
        return 2;
    if (options.dir().isEmpty() || !month.given() || pdf.isEmpty()) {
        options.refuse(QStringLiteral("프로그램 폴더, --month 와 --pdf 가 필요합니다."));
        return 2;
    }

    // Must exist before openWorkplaceFor, which asks QCoreApplication for the running program's
    // path.
    const OffscreenGui gui(programName);
    TdmZeze dm(options.dir());
    const auto target = openWorkplaceFor(dm, pdf, force);
    if (!target)
        return 1;
    LabourCostResult read;
    Report report;
    // A refused read leaves the report empty and still counts as made here, so its own message is
    // printed by the check that follows.
    if (!makeOrTell(QStringLiteral("일용 노무비 자료를 읽을 수 없습니다."), [&] {
            read = readLabourCost(dm, month.text());
            if (read.ok())
                report = buildLabourCostReport(read.statement);
        }))
        return 1;
    if (!read.ok()) {
        printErr(read.message);
        return 1;
    }
    return writeReportPdf(report, *target, pdf,
                          QStringLiteral("%1월분 일용 노무비 명세서 %2명")
                              .arg(month.text())
                              .arg(read.statement.rows.size()));
}
