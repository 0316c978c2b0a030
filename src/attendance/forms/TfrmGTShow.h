#pragma once

#include "attendance/AttendanceStore.h"
#include "ui/ZezeDialog.h"

#include <QList>

class DateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct WindowContext;

// "근태 조회": the daily attendance rows of a span of dates and, optionally, one employee.
// Read-only.
class TfrmGTShow : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmGTShow(WindowContext &ctx, QWidget *parent = nullptr);

    // Every row, by date and employee number.
    void FormShow();
    // Enter in the name: the picker; a chosen employee is searched at once.
    void edEmpNameEnter();
    // "조회(F2)": the rows meeting the conditions that count; without any, nothing happens.
    void btnSearchClick();
    void btnCloseClick();

    const QList<GunTaeDay> &listed() const { return listed_; }

protected:
    void firstShow() override { FormShow(); }

private:
    void showRows(const QList<GunTaeDay> &rows);

    WindowContext &ctx_;
    QList<GunTaeDay> listed_;

    DateEdit *ded1, *ded2;
    QLineEdit *edEmpName, *edEmpNo;
    QPushButton *btnSearch, *btnClose;
    QTableWidget *DBGrid1;
};
