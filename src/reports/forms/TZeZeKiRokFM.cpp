/*
 * Adds an issue date to the shared range window and prints it on the record book. The date starts
 * as today, is checked through DateGuard both on leaving the field and in checkFields, and goes as
 * text into the filled report; the blank record takes no date.
 */
#include "reports/forms/TZeZeKiRokFM.h"

#include "reports/RecordBookReport.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QGridLayout>
#include <QLabel>

TZeZeKiRokFM::TZeZeKiRokFM(WindowContext &ctx, QWidget *parent)
    : PersonnelReportWindow(ctx, QStringLiteral("시 작  코 드"), QStringLiteral("마지막 코드"),
                            parent)
{
    setObjectName(QStringLiteral("ZeZeKiRokFM"));
    setWindowTitle(QStringLiteral("인사기록부"));
    DateEdit1 = new DateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit"));
    DateEdit1->setFixedWidth(100);
    DateEdit1->setDate(QDate::currentDate());
    fields()->addWidget(new QLabel(QStringLiteral("발 행 일 자"), this), 2, 0);
    fields()->addWidget(DateEdit1, 2, 1);
    finishLayout();
    // The watch covers only the date fields that exist when it is called, so it comes after
    // DateEdit1 is created.
    DateGuard::watch(ctx.prompter, this);
}

QWidget *TZeZeKiRokFM::afterRange() const
{
    return DateEdit1;
}

bool TZeZeKiRokFM::checkFields()
{
    // An emptied date passes this check too, so report() can be given the blank mask.
    return DateGuard::check(ctx_.prompter, this, {DateEdit1});
}

Report TZeZeKiRokFM::report(const QList<PersonnelRecords> &records)
{
    return buildRecordBookReport(records, issueDateLine(DateEdit1->text()));
}

Report TZeZeKiRokFM::blankReport()
{
    return buildBlankRecordBookReport();
}
