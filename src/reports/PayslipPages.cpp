/*
 * Routes a layout to its report builder; the classic builder needs only the title from the
 * selection.
 */
#include "reports/PayslipPages.h"

#include "reports/LegalPayslipReport.h"
#include "reports/PayslipReport.h"

Report buildPayslips(PayslipLayout layout, const QList<PayslipRow> &rows,
                     const CodeCaches &caches, const PayslipSelection &selection)
{
    switch (layout) {
    case PayslipLayout::Legal:
        return buildLegalPayslipReport(rows, caches, selection);
    case PayslipLayout::Classic:
        return buildPayslipReport(rows, caches, selection.title);
    }
    // Reached only by a value outside the enumerators; without it such a value would run off the
    // end of the function.
    throw ReportLayoutError(QStringLiteral("보고서를 만들 수 없습니다: 알 수 없는 명세서 양식입니다."));
}
