#pragma once

#include "payroll/ForcedAmountStore.h"
#include "ui/EntryWindow.h"

#include <QList>

class CurrencyEdit;
class QComboBox;
class QLabel;
class QLineEdit;

// "급여항목금액 강제입력": amounts that replace what one allowance or deduction would come to for
// one employee, month after month until deleted.
class TfrmForceSudang : public EntryWindow {
    Q_OBJECT
public:
    explicit TfrmForceSudang(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow() override;
    // "..." or Enter in the name: the employee picker.
    void btnSawonSearClick();
    // The list's current row into the fields (the note stays as it is).
    void ShowForce();
    void DBGrid1DblClick() override { ShowForce(); }
    void btnClearClick();

    const QList<ForcedRow> &listed() const { return listed_; }

protected:
    void save() override;
    void deleteCurrent() override;

private:
    void loadGrid(const QString &empNo = {}, const QString &code = {});

    ForcedAmountStore store_;
    QList<ForcedRow> listed_;

    QLineEdit *edEmpName;
    QPushButton *btnSawonSear;
    QLabel *lblEmpNo;
    QComboBox *cBoxSudang;
    CurrencyEdit *cedKeum;
    QLineEdit *edBigo;
    QPushButton *btnClear;
};
