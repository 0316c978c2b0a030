/*
 * Carries a PDF command from its arguments to the written file, with the command's own part
 * supplied as two callbacks. build runs once the workplace is open and the target accepted, done
 * only after writePdf has succeeded.
 */
#include "cli/ReportPdf.h"

#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "reports/ReportPainter.h"

int writeReportPdf(char *programName, const QString &dir, const QString &pdf, bool force,
                   const QString &what,
                   const std::function<QString(TdmZeze &dm, Report &report)> &build,
                   const std::function<QString(const Report &report)> &done)
{
    const OffscreenGui gui(programName);
    TdmZeze dm(dir);
    const auto target = openWorkplaceFor(dm, pdf, force);
    if (!target)
        return 1;
    Report report;
    QString refusal;
    try {
        refusal = build(dm, report);
    } catch (const DbError &e) {
        printErr(failureMessage(what, e));
        return 1;
    } catch (const DataValueError &e) {
        printErr(e.message());
        return 1;
    }
    // A text from build means there is no report, so writePdf is not reached; an empty one means
    // go on.
    if (!refusal.isEmpty()) {
        printErr(refusal);
        return 1;
    }
    QString error;
    if (!ReportPainter::writePdf(report, target->path, &error)) {
        printErr(error);
        return 1;
    }
    printOut(done(report));
    return 0;
}
