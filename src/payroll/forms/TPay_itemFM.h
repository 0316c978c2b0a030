#pragma once

#include "payroll/ItemSlotStore.h"
#include "ui/ZezeDialog.h"

class CurrencyEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct WindowContext;

// "급여항목등록": the allowance items N01..N20, their calculation and tax kinds, options and
// links to the attendance hours. Saving writes the chosen slot at once; the payroll sees the
// change through the item caches, reloaded when the window closes.
class TPay_itemFM : public ZezeDialog {
    Q_OBJECT
public:
    explicit TPay_itemFM(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    void ExDBGrid1DblClick();
    void cbSuCodeChange();
    void cbSuExpChange();
    void rgTaxClick();
    void btnSuMoneyClick();
    void btnSaveClick();
    void btnDelClick();
    void btnCloseClick();

    void ClearItemFields();
    // The entry from the grid's current row.
    void ShowItem();

    // The tax kind chosen in rgTax (0 과세, 1 비과세, 2 부분비과세).
    int taxIndex() const;
    void setTaxIndex(int index);

    // The item caches are reloaded however the window closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadGrid(const QString &selectCode = {});
    AllowanceEntryForm entry() const;
    QWidget *fieldOf(ItemField field) const;
    const ItemSlot *currentItem() const;

    WindowContext &ctx_;
    ItemSlotStore store_;
    QList<ItemSlot> items_;
    bool shown_ = false;
    bool closed_ = false;

    QComboBox *cbSuCode_;
    QLineEdit *edSuName_;
    QComboBox *cbSuExp_;
    CurrencyEdit *cedMoney_;
    QLineEdit *cedRate_;
    QGroupBox *rgTax_;
    QButtonGroup *taxButtons_;
    CurrencyEdit *cedTaxHando_;
    QPushButton *btnSuMoney_;
    QCheckBox *links_[5];
    QCheckBox *cbWorkDay_;
    QCheckBox *cbGo_;
    QCheckBox *cbHour_;
    QPushButton *btnSave_;
    QPushButton *btnDel_;
    QPushButton *btnClose_;
    QTableWidget *grid_;
};
