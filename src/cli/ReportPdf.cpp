#include "cli/ReportPdf.h"

#include "cli/Terminal.h"
#include "reports/ReportPage.h"
#include "reports/ReportPainter.h"

int writeReportPdf(const std::function<Report()> &build, const QString &path)
{
    Report report;
    try {
        report = build();
    } catch (const ReportLayoutError &e) {
        printErr(e.message());
        return -1;
    }
    QString error;
    if (!ReportPainter::writePdf(report, path, &error)) {
        printErr(error);
        return -1;
    }
    return int(report.pages.size());
}
