#pragma once

#include "payroll/JobTypeStore.h"
#include "ui/ZezeDialog.h"

class CheckList;
class CurrencyEdit;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TypedFields;
struct WindowContext;

// "직종 등록": the two job types with their pay form, bonus rate, default allowance and
// deduction items and pay-step range; opens the pay-step and position windows.
class TfrmJikJong : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmJikJong(WindowContext &ctx, QWidget *parent = nullptr);

    // Every way out asks about what was typed and not saved.
    void reject() override;

    void FormShow();
    // The grid moved to another row: the boxes and lists show it.
    void tblJikAfterScroll();
    void cbJikCodeChange();
    void cbPayTypeChange();
    void btnSaveClick();
    void btnDelClick();
    void btnHobongClick();
    void btnJikgubClick();
    void btnCloseClick();

    // The job type and item caches are reloaded however the window closes.
    void done(int result) override;

protected:
    void firstShow() override;

private:
    // What was typed is saved or let go by the operator's word; false when the window must
    // stay as it is (the save was refused or failed).
    bool settleTyped();
    // The grid moved from row previous to row: what was typed for previous is settled first,
    // the grid going back to it while the question is asked.
    void rowChanged(int row, int previous);
    // Fills the grid again and stands on the row of selectCode (else on the row at keepRow).
    void loadGrid(const QString &selectCode, int keepRow = 0);
    // The range boxes with the pay steps as they now stand, keeping the chosen codes.
    void fillStepBoxes();
    QString currentRowCode() const;
    QString stepCode(const QComboBox *box) const;
    void showStep(QComboBox *box, const QString &code);

    WindowContext &ctx_;
    JobTypeStore store_;
    QList<JobTypeRow> rows_;
    bool closed_ = false;
    bool scrolling_ = false;
    TypedFields *typed_;

    QTableWidget *dgJik_;
    QComboBox *cbJikCode_;
    QLineEdit *edJikName_;
    QComboBox *cbPayType_;
    CurrencyEdit *cedBonus_;
    CheckList *clbSu_;
    CheckList *clbGong_;
    QGroupBox *rgHobong_;
    QComboBox *cbHo1_;
    QComboBox *cbHo2_;
    QPushButton *btnHobong_;
    QPushButton *btnJikgub_;
    QPushButton *btnSave_;
    QPushButton *btnDel_;
    QPushButton *btnClose_;
};
