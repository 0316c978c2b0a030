#include "cli/ReportPdf.h"

#include "cli/Terminal.h"
#include "data/DataValueError.h"
#include "data/DbError.h"
#include "reports/ReportPainter.h"

bool makeOrTell(const QString &what, const std::function<void()> &make)
{
    try {
        make();
        return true;
    } catch (const DbError &e) {
        printErr(failureMessage(what, e));
    } catch (const DataValueError &e) {
        printErr(e.message());
    }
    return false;
}

int writeReportPdf(const Report &report, const OutputTarget &target, const QString &file,
                   const QString &what)
{
    QString error;
    if (!ReportPainter::writePdf(report, target.path, &error)) {
        printErr(error);
        return 1;
    }
    printOut(QStringLiteral("%1: %2, %3쪽").arg(file, what).arg(report.pages.size()));
    return 0;
}
