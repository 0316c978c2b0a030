#pragma once

#include "payroll/forms/ItemWindow.h"

class QCheckBox;

// "급여공제항목등록": the deduction items G01..G10. G01..G03, the insurance premiums, are
// listed but can be neither changed nor deleted here. Saving writes the chosen slot at once;
// the item caches are reloaded when the window closes.
class TPayExpFM : public ItemWindow {
    Q_OBJECT
public:
    explicit TPayExpFM(WindowContext &ctx, QWidget *parent = nullptr);

    void cbGongCodeChange() { codeChanged(); }
    void cbGongExpChange();
    void btnSaveClick() override;
    void btnDelClick() override;
    void ClearItemFields() override;
    void ShowItem() override;

private:
    DeductionEntryForm entry() const;

    QCheckBox *cbWorkDay_;
    QCheckBox *chkGunTae_;
};
