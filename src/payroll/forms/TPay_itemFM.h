#pragma once

#include "payroll/forms/ItemWindow.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;

// "급여항목등록": the allowance items N01..N20, their calculation and tax kinds, options and
// links to the attendance hours. Saving writes the chosen slot at once; the payroll sees the
// change through the item caches, reloaded when the window closes.
class TPay_itemFM : public ItemWindow {
    Q_OBJECT
public:
    explicit TPay_itemFM(WindowContext &ctx, QWidget *parent = nullptr);

    void cbSuCodeChange() { codeChanged(); }
    void cbSuExpChange();
    void rgTaxClick();
    void btnSuMoneyClick();
    void btnSaveClick() override;
    void btnDelClick() override;
    void ClearItemFields() override;
    void ShowItem() override;

    // The tax kind chosen in rgTax (0 과세, 1 비과세, 2 부분비과세).
    int taxIndex() const;
    void setTaxIndex(int index);

private:
    AllowanceEntryForm entry() const;

    QGroupBox *rgTax_;
    QButtonGroup *taxButtons_;
    CurrencyEdit *cedTaxHando_;
    QPushButton *btnSuMoney_;
    QCheckBox *links_[5];
    QCheckBox *cbWorkDay_;
    QCheckBox *cbGo_;
    QCheckBox *cbHour_;
};
