#pragma once

#include "ui/ZezeDialog.h"

#include <QStringList>

class MaskedEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct WindowContext;

// "일용 노무비 명세서": the daily wage run of a month, its statement and the closing of months.
// The construction name and site manager are those stored with the month, once it has them.
class Tfrmilyong : public ZezeDialog {
    Q_OBJECT
public:
    explicit Tfrmilyong(WindowContext &ctx, QWidget *parent = nullptr);

    void setMonth(const QString &month);
    void FormShow();
    // "계산": the run for the month; when done, asks whether to print.
    void btnCalcClick();
    // "인 쇄": the statement of the calculated month in the preview.
    void btnPreviewClick();
    // "완결 처리": moves months between open and closed (administrators only).
    void btnReadOnlyClick();
    // The names stored with the month typed, when it has them.
    void loadSiteNames();

    MaskedEdit *medYear;
    QCheckBox *cbGongsa, *cbSoJang;
    QLineEdit *edGongSa, *edSoJang;
    QPushButton *btnCalc, *btnPreview, *btnReadOnly, *btnClose;

protected:
    void firstShow() override { FormShow(); }

private:
    // The month typed, normalised; empty (with the message shown) when it is no month.
    QString checkedMonth();

    WindowContext &ctx_;
    QString namesOf_;  // the month whose stored names the fields show
};
