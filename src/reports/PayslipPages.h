#pragma once

#include "reports/PayslipData.h"
#include "reports/ReportPage.h"

struct CodeCaches;

// The payslip pages of the layout chosen, for the preview, the pictures and the PDF alike.
// Throws ReportLayoutError when a page cannot be laid out.
Report buildPayslips(PayslipLayout layout, const QList<PayslipRow> &rows,
                     const CodeCaches &caches, const PayslipSelection &selection);
