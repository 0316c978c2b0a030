#pragma once

#include "payroll/AdvanceStore.h"
#include "ui/ZezeDialog.h"

#include <QList>

class CurrencyEdit;
class DateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct WindowContext;

// "가불": advances paid to employees before pay day, one per date and employee; the payroll
// takes them back from the pay of the period they fall in.
class TfrmGabul : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmGabul(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    // Leaving the date: the list goes to the first advance of that date.
    void dedGabulDateExit();
    // Leaving the name: an advance of this date and employee is shown for editing.
    void edEmpNameExit();
    // Enter in the name: the employee picker.
    void edEmpNameEnter();
    // The list's current row into the fields.
    void DBGrid1DblClick();
    void btnSaveClick();
    void btnDelClick();
    void btnCloseClick();

    void ClearGabulFields();
    void LocateGabulDate();

    const QList<AdvanceRow> &listed() const { return listed_; }

protected:
    void firstShow() override { FormShow(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadGrid(qint64 currentId = 0);
    void showRow(const AdvanceRow &row);

    WindowContext &ctx_;
    AdvanceStore store_;
    QList<AdvanceRow> listed_;

    DateEdit *dedGabulDate;
    QLineEdit *edEmpName, *edEmpNo;
    CurrencyEdit *cedGabulKeum;
    QLineEdit *edBigo;
    QTableWidget *DBGrid1;
    QPushButton *btnSave, *btnDel, *btnClose;
};
