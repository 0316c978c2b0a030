#pragma once

#include "ui/ZezeDialog.h"

class DateEdit;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct WindowContext;

// "근태신고계": fills in the attendance notice of one employee, or leaves it blank for filling
// in by hand, and previews it. Nothing is stored.
class TKeunTaeFM : public ZezeDialog {
    Q_OBJECT
public:
    explicit TKeunTaeFM(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    // "...": the employee picker for the typed name; on a choice the focus goes to the kind.
    void BitBtn1Click();
    // "인쇄(F8)": the checks of a filled form, then the preview.
    void PrintBtnClick();
    void CloseBtnClick() { reject(); }

    // The chosen kind, 0 to 7; -1 when none is chosen.
    int kind() const;
    void setKind(int kind);

    QLineEdit *NameEdit, *CodeEdit, *edTel, *edPlace, *edDae;
    QPushButton *BitBtn1, *PrintBtn, *CloseBtn;
    QCheckBox *MunSerCB;
    QGroupBox *rgGubun;
    DateEdit *ded1, *ded2, *ded3;

protected:
    void firstShow() override { FormShow(); }

private:
    WindowContext &ctx_;
    QButtonGroup *kinds_;
};
