#pragma once

#include "reports/forms/PersonnelReportWindow.h"

// "인사카드(개인)": the personnel cards of a range of employees, in number order, or one
// blank card.
class TZeZeCardFM : public PersonnelReportWindow {
    Q_OBJECT
public:
    explicit TZeZeCardFM(WindowContext &ctx, QWidget *parent = nullptr);

protected:
    Report report(const QList<PersonnelRecords> &records) override;
    Report blankReport() override;
    QString previewName() const override { return QStringLiteral("TSaWonCardPrFM"); }
};
