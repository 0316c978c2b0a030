#pragma once

#include "attendance/GunTaeSettings.h"
#include "ui/ZezeDialog.h"

#include <array>

class CheckList;
class CurrencyEdit;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TypedFields;
struct WindowContext;

// "근태 설정": per job type, how late arrivals, early leavings and absence turn into days of
// absence and the premium rates of extra work (section SetGunTae<job type> of telva.ini);
// per allowance item, whether it is withheld after one, two, or three and more days of
// absence (MinDay1..3 of the items).
class TfrmGunTae : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmGunTae(WindowContext &ctx, QWidget *parent = nullptr);

    // Every way out asks about what was typed and not saved.
    void reject() override;

    void FormShow();
    // The job type shown changed: its section is read, unsaved changes are dropped.
    void cbJikCodeChange();
    void cbJiKakClick();
    void cbJoTeClick();
    void cbMinDayClick();
    void btnSaveClick();
    void btnCloseClick();

    // The code of the job type shown, "" when none is chosen.
    QString jikNo() const;
    // What the controls hold, as a save would take it.
    GunTaeEntry entry() const;

protected:
    void firstShow() override;

private:
    CurrencyEdit *numberEdit(const QString &name, const QString &format, int maxLength);
    void readSection();
    // Writes the job type's section and the absence flags; false after a refusal or failure
    // (reported).
    bool saveSettings();
    // What was typed is saved or let go by the operator's word; false when the window must
    // stay as it is.
    bool settleTyped();
    QWidget *fieldOf(const GunTaeCheck &check) const;

    WindowContext &ctx_;

    QComboBox *cbJikCode;
    QCheckBox *cbJiKak, *cbJoTe, *cbMinDay;
    CurrencyEdit *cedJiKak, *cedJoTe, *cedMinDay;
    QComboBox *cBoxMinDay;
    std::array<CurrencyEdit *, 5> rates_;  // cedExtTime .. cedHNTime
    QTabWidget *PageControl1;
    std::array<CheckList *, 3> lists_;     // clb1, clb2, clb3
    QPushButton *btnSave, *btnClose;
    TypedFields *typed_;
    int shownJik_ = -1;  // the job type whose section the fields hold
};
