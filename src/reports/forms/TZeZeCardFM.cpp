/*
 * Supplies what is particular to the personnel card window: the captions of the two range fields,
 * a note under them, and the builders that turn the employees' records, or none for the blank
 * card, into a Report.
 */
#include "reports/forms/TZeZeCardFM.h"

#include "reports/PersonnelCardReport.h"

#include <QGridLayout>
#include <QLabel>

TZeZeCardFM::TZeZeCardFM(WindowContext &ctx, QWidget *parent)
    : PersonnelReportWindow(ctx, QStringLiteral("시작할 사원명"), QStringLiteral("마지막 사원명"),
                            parent)
{
    setObjectName(QStringLiteral("ZeZeCardFM"));
    setWindowTitle(QStringLiteral("인사카드(개인)"));
    fields()->addWidget(new QLabel(QStringLiteral("(사원순으로 출력됩니다)"), this), 2, 1, 1, 3);
    finishLayout();
}

Report TZeZeCardFM::report(const QList<PersonnelRecords> &records)
{
    return buildPersonnelCardReport(records);
}

Report TZeZeCardFM::blankReport()
{
    return buildBlankPersonnelCardReport();
}
