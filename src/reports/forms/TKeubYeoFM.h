#pragma once

#include "ui/ZezeDialog.h"

class MaskedEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
struct WindowContext;

// "급여 명세표": the month and range of employee numbers whose payslips are previewed.
class TKeubYeoFM : public ZezeDialog {
    Q_OBJECT
public:
    explicit TKeubYeoFM(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    // "..." beside either name: the employee picker for the typed name; end picks the last.
    void StartBtnClick(bool end);
    // "검색": checks the selection and previews the payslips.
    void PrintBtnClick();
    void CloseBtnClick() { reject(); }

    MaskedEdit *MonthEdit;
    QLineEdit *Name1Edit, *StartEdit, *Name2Edit, *EndEdit;
    QPushButton *StartBtn, *EndBtn, *PrintBtn, *BtnPicture, *btnExcel, *CloseBtn;
    QWidget *PlDisplay;
    QProgressBar *ProgressBar1;

protected:
    void firstShow() override { FormShow(); }

private:
    WindowContext &ctx_;
};
