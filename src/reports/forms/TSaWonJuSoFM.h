#pragma once

#include "ui/ZezeDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct WindowContext;

// "사원 주소록": the range of employee numbers and the box for employees in service, whose
// address book is previewed from here.
class TSaWonJuSoFM : public ZezeDialog {
    Q_OBJECT
public:
    explicit TSaWonJuSoFM(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    // "..." beside either name: the employee picker for the typed name; end picks the last.
    void StartBtnClick(bool end);
    // "인쇄": reads the lines and shows the address book in the modal preview.
    void PrintBtnClick();
    void CloseBtnClick() { reject(); }

    QLineEdit *Name1Edit, *StartEdit, *Name2Edit, *EndEdit;
    QPushButton *StartBtn, *EndBtn, *PrintBtn, *CloseBtn;
    QCheckBox *cbSawon;

protected:
    void firstShow() override { FormShow(); }

private:
    WindowContext &ctx_;
};
