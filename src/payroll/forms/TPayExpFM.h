#pragma once

#include "payroll/ItemSlotStore.h"
#include "ui/ZezeDialog.h"

class CurrencyEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct WindowContext;

// "급여공제항목등록": the deduction items G01..G10. G01..G03, the insurance premiums, are
// listed but can be neither changed nor deleted here. Saving writes the chosen slot at once;
// the item caches are reloaded when the window closes.
class TPayExpFM : public ZezeDialog {
    Q_OBJECT
public:
    explicit TPayExpFM(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    void ExDBGrid1DblClick();
    void cbGongCodeChange();
    void cbGongExpChange();
    void btnSaveClick();
    void btnDelClick();
    void btnCloseClick();

    void ClearItemFields();
    // The entry from the grid's current row.
    void ShowItem();

    // The item caches are reloaded however the window closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadGrid(const QString &selectCode = {});
    DeductionEntryForm entry() const;
    QWidget *fieldOf(ItemField field) const;
    const ItemSlot *currentItem() const;

    WindowContext &ctx_;
    ItemSlotStore store_;
    QList<ItemSlot> items_;
    bool shown_ = false;
    bool closed_ = false;

    QComboBox *cbGongCode_;
    QLineEdit *edGongName_;
    QComboBox *cbGongExp_;
    CurrencyEdit *cedMoney_;
    QLineEdit *cedRate_;
    QCheckBox *cbWorkDay_;
    QCheckBox *chkGunTae_;
    QPushButton *btnSave_;
    QPushButton *btnDel_;
    QPushButton *btnClose_;
    QTableWidget *grid_;
};
