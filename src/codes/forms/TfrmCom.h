#pragma once

#include "codes/PayrollSettings.h"
#include "ui/ZezeDialog.h"

class CheckList;
class CurrencyEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TypedFields;
struct WindowContext;

// "사업장 관련": the workplace's payroll settings (section SetCompany of telva.ini) and the
// allowances that form the ordinary wage (Tong of the allowance items).
class TfrmCom : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmCom(WindowContext &ctx, QWidget *parent = nullptr);

    // Every way out asks about what was typed and not saved.
    void reject() override;

    void FormShow();
    void btnSaveClick();
    void btnCloseClick();

    // The settings as the controls hold them, as they would be written.
    PayrollSettings settings() const;

protected:
    void firstShow() override;

private:
    QGroupBox *radioGroup(const char *name, const QString &caption, const QStringList &items,
                          QButtonGroup *&buttons);
    QLineEdit *rateEdit(const char *name);
    CurrencyEdit *boundEdit(const char *name);
    QComboBox *combo(const char *name, const QStringList &items);
    QCheckBox *check(const char *name, const QString &caption);
    void setSettings(const PayrollSettings &s);
    // Writes the settings and the ordinary-wage items; false after a failure (reported).
    bool saveSettings();

    WindowContext &ctx_;

    QGroupBox *rgCom, *rgGunTae;
    QButtonGroup *rgComItems, *rgGunTaeItems;
    QCheckBox *cbGunTae;
    QComboBox *cb1Month, *cb2Month, *cb2day, *cbMonDay;
    CurrencyEdit *ced1day;
    QLineEdit *cedKuk, *cedGun, *cedGo, *cedJangKi;
    QCheckBox *cbKuk, *cbGun, *cbGo, *cbJangKi;
    CurrencyEdit *cedKukMin, *cedKukMax, *cedGunMin, *cedGunMax;
    QCheckBox *cb1HourSu, *cb1HourGong;
    CheckList *clbBonus, *clbTong;
    QPushButton *btnSave, *btnClose;
    TypedFields *typed_;
};
