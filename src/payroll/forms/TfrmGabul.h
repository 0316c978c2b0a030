#pragma once

#include "payroll/AdvanceStore.h"
#include "ui/EntryWindow.h"

#include <QList>

class CurrencyEdit;
class DateEdit;
class QLineEdit;

// "가불": advances paid to employees before pay day, one per date and employee; the payroll
// takes them back from the pay of the period they fall in.
class TfrmGabul : public EntryWindow {
    Q_OBJECT
public:
    explicit TfrmGabul(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow() override;
    // Leaving the date: the list goes to the first advance of that date.
    void dedGabulDateExit();
    // Leaving the name: an advance of this date and employee is shown for editing.
    void edEmpNameExit();
    // Enter in the name: the employee picker.
    void edEmpNameEnter();
    // The list's current row into the fields.
    void DBGrid1DblClick() override;

    void ClearGabulFields();
    void LocateGabulDate();

    const QList<AdvanceRow> &listed() const { return listed_; }

protected:
    void save() override;
    void deleteCurrent() override;

private:
    void loadGrid(qint64 currentId = 0);
    void showRow(const AdvanceRow &row);

    AdvanceStore store_;
    QList<AdvanceRow> listed_;

    DateEdit *dedGabulDate;
    QLineEdit *edEmpName, *edEmpNo;
    CurrencyEdit *cedGabulKeum;
    QLineEdit *edBigo;
};
