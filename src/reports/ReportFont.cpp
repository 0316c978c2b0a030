/*
 * Builds the reports' font; fractional point sizes are allowed.
 */
#include "reports/ReportFont.h"

QFont reportFont(double points, bool bold)
{
    QFont f(kReportFontFamily);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
