#pragma once

#include "reports/forms/PersonnelReportWindow.h"

class DateEdit;

// "인사기록부": the personnel record book of a range of employees with its issue date, or one
// blank record.
class TZeZeKiRokFM : public PersonnelReportWindow {
    Q_OBJECT
public:
    explicit TZeZeKiRokFM(WindowContext &ctx, QWidget *parent = nullptr);

    DateEdit *DateEdit1;

protected:
    QWidget *afterRange() const override;
    // The issue date is a whole calendar date; anything else is told and focused.
    bool checkFields() override;
    Report report(const QList<PersonnelRecords> &records) override;
    Report blankReport() override;
    QString previewName() const override { return QStringLiteral("TZeZeKiRokPrFM"); }
};
