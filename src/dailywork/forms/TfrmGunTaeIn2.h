#pragma once

#include "dailywork/DailyAttendanceStore.h"
#include "ui/ZezeDialog.h"

class FrozenColumnsView;
class MaskedEdit;
class QPushButton;
class QStandardItemModel;
struct WindowContext;

// "일용직(노무비만 계산되는 사원)의 근태 입력": the day units of each daily worker for each day
// of a month. Edits are kept here until saved, all in one transaction; the print button saves
// them before the wage window opens, so the calculation never runs on older rows.
class TfrmGunTaeIn2 : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmGunTaeIn2(WindowContext &ctx, QWidget *parent = nullptr);

    void btnSearchClick();
    void btnAddInputClick();
    // True when saved (or nothing to save).
    bool btnSaveClick();
    void btnPrintClick();
    void btnCloseClick();
    // Deletes the grid's current row after asking.
    void deleteCurrentRow();

    MaskedEdit *medYear;
    QPushButton *btnSearch, *btnAddInput, *btnSave, *btnClose, *btnPrint;
    // The worker's month, name and total stay in place when the days scroll sideways.
    FrozenColumnsView *dbGrid1;
    QStandardItemModel *cells;

    const QList<DailyAttendanceRow> &rows() const { return rows_; }
    bool hasUnsavedChanges() const { return dirty_; }

protected:
    void firstShow() override;
    void reject() override;

private:
    QString checkedMonth();
    // The cell being typed is posted, then unsaved entries are saved or discarded on the
    // operator's word; false when they must stay on screen (not saved).
    bool settle();
    // Reads the month's rows; false (reported) when they cannot be read.
    bool load(const QString &month);
    // Saves, reporting a failure; false when not saved.
    bool save();
    void fillGrid();
    void cellEdited(int row, int column);

    WindowContext &ctx_;
    QString month_;
    QList<DailyAttendanceRow> rows_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool filling_ = false;
};
