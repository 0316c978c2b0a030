#pragma once

#include "codes/ComStore.h"
#include "ui/ZezeDialog.h"

#include <QList>

class MaskedEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TypedFields;
struct WindowContext;

// "사용자 정보입력": the workplace's particulars, the single row of Com, on one tab.
class TfrmUser : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmUser(WindowContext &ctx, QWidget *parent = nullptr);

    // Every way out asks about what was typed and not saved.
    void reject() override;

    void FormShow();
    void SaveButtonClick();
    void btnCloseClick();

    // The fourteen boxes in the order of Com's columns (the post code box among them).
    const QList<QLineEdit *> &boxes() const { return boxes_; }
    // What the boxes hold, as it would be stored.
    ComRecord record() const;

protected:
    void firstShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *addBox(const char *name, int maxLength);
    void setRecord(const ComRecord &record);
    // Writes the boxes; false when saving is off or failed (reported).
    bool saveRecord();

    WindowContext &ctx_;
    ComStore store_;

    QTabWidget *pages_;
    QLineEdit *SangHoEdit, *NumEdit, *BeobInEdit, *NameEdit, *TelEdit, *faxED;
    MaskedEdit *ZipEdit;
    QLineEdit *JusoEdit1, *JusoEdit2, *UbTaeEdit, *JongMokEdit, *SeMuCodeEdit, *SeMuNameEdit,
        *SeMuNoEdit;
    QPushButton *SaveButton, *btnClose;
    QList<QLineEdit *> boxes_;
    TypedFields *typed_;
};
