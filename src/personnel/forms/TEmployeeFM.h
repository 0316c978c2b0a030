#pragma once

#include "insurance/PremiumCalculator.h"
#include "personnel/EmployeeStore.h"
#include "ui/ZezeDialog.h"

#include <QImage>

class CheckList;
class CurrencyEdit;
class DateEdit;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TypedFields;
struct WindowContext;

// "인사 기록": the employee master with pay basis, dependants, premiums, photo and the
// allowance and deduction items that apply to the employee.
class TEmployeeFM : public ZezeDialog {
    Q_OBJECT
public:
    explicit TEmployeeFM(WindowContext &ctx, QWidget *parent = nullptr);

    // Every way out asks about what was typed and not saved.
    void reject() override;

    void FormShow();
    // Shows the stored employee of that number; false when there is none.
    bool loadEmployee(const QString &empNo);
    void ShowSawon(const EmployeeRecord &r);
    void cbJikChange();
    void cbHobongChange();
    void btnReadJikSuGongClick();
    void btnSaveClick();
    void btnDelClick();
    void btnInitClick();
    void ClearAll();
    void btnSearClick();
    void btnEmpNameClick();
    void btnChKukClick(InsuKind kind);
    void btnCloseClick();

    // The photo box's pop-up menu.
    void PicFromFileClick();
    // The part after the file dialog: the chosen file into the photo box.
    void loadPictureFile(const QString &fileName);
    void PicFromClipboardClick();
    void PicDeleteClick();
    // A picture put into the photo box, as the file and clipboard commands do.
    void setPicture(const QImage &image);

    bool picChanged() const { return picChanged_; }
    // The status line at the foot of the window ("저장되었습니다." after a save).
    QString statusText() const;
    const QImage &picture() const { return photo_; }

protected:
    void firstShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Typed since the employee was loaded, saved, deleted or cleared (a name typed into an
    // empty window is a search, not an entry).
    bool unsaved() const;
    // What was typed is saved or let go by the operator's word; false when the window must
    // stay as it is (the save was refused or failed).
    bool settleTyped();
    // Save and Delete follow whether the shown employee loaded whole.
    void setSavable(bool loaded);
    void buildFields();
    void connectHandlers();
    void showPhoto(const QImage &image);
    void afterChoice(const QString &empNo);
    // The code of a pick list's choice, "" without one.
    QString jobCode() const;
    EmployeeSaveEntry entry() const;
    QWidget *fieldOf(EntryCheck check) const;

    WindowContext &ctx_;
    EmployeeStore store_;
    bool picChanged_ = false;
    TypedFields *typed_;
    bool nameTyped_ = false;
    QImage photo_;
    QString picFileName_;

    QLineEdit *edEmpName_, *edEmpNo_;
    QPushButton *btnEmpName_, *btnSear_;
    MaskedEdit *medJumin_;
    DateEdit *dedIndate_, *dedOutdate_;
    QComboBox *cbJik_, *cbDept_, *cbPosi_, *cbHobong_;
    MaskedEdit *edPost_;
    QLineEdit *edAddr1_, *edAddr2_, *edTel_, *edHandNo_, *edLastEdu_, *edBankName_, *edBankNo_;
    CurrencyEdit *cedmYearGub_, *cedGibon_, *cedBonus_;
    CurrencyEdit *cedGoFamNo_, *cedChildFamNo_, *cedFamNo_;
    CurrencyEdit *cedKuk_, *cedGo_, *cedGun_;
    QPushButton *btnChKuk_, *btnChGo_, *btnChGun_;
    QLabel *Image1_;
    CheckList *clbSu_, *clbGong_;
    QCheckBox *cbBonus_;
    QPushButton *btnReadJikSuGong_, *btnInit_, *btnSave_, *btnDel_, *btnClose_;
    QStatusBar *StatusBar1_;
};
