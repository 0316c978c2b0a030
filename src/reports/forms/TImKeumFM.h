#pragma once

#include "ui/ZezeDialog.h"

class MaskedEdit;
class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;
struct WindowContext;

// "급여 대장": the month, the day-rate box and the job-type filter of the payroll ledger, which
// is previewed from here.
class TImKeumFM : public ZezeDialog {
    Q_OBJECT
public:
    explicit TImKeumFM(WindowContext &ctx, QWidget *parent = nullptr);

    // The month to print, "yyyy-mm". The payroll window sets it, leaves both boxes clear and
    // calls PrintLedger without showing this window.
    void setPayMonth(const QString &month);

    void FormShow();
    // "검색": refuses an empty month, else PrintLedger.
    void PrintBtnClick();
    // Reads the ledger of the month and boxes and shows it in the modal preview.
    void PrintLedger();
    // "직종별 출력": the job-type list is shown only while the box is ticked.
    void cbJikClick();
    void CloseBtnClick() { reject(); }

    MaskedEdit *MonthEdit;
    QCheckBox *cbilYong, *cbJik;
    QComboBox *cBoxJik;
    QPushButton *PrintBtn, *CloseBtn;

protected:
    void firstShow() override { FormShow(); }

private:
    WindowContext &ctx_;
};
