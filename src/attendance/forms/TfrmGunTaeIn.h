#pragma once

#include "attendance/AttendanceStore.h"
#include "ui/EntryWindow.h"

#include <QList>
#include <QStringList>
#include <array>

class DateEdit;
class QCheckBox;
class QLineEdit;
class QTableWidget;

// The list of GunTae rows shared with the inquiry: twelve columns with these titles, the three
// marks shown as ticks, the times as stored.
void setupGunTaeGrid(QTableWidget *grid, const QStringList &titles);
void fillGunTaeGrid(QTableWidget *grid, const QList<GunTaeDay> &rows);

// "근태 입력": one regular employee's attendance on one day (absent, late, early leaving and six
// amounts of time), with the day's rows listed below.
class TfrmGunTaeIn : public EntryWindow {
    Q_OBJECT
public:
    explicit TfrmGunTaeIn(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow() override;
    // The date changed: a valid date filters the list when the option is ticked; anything else
    // is refused with the message and the focus returns to the date.
    void dedGunTaeChange();
    // The option "근태일자에 해당된 사항만 표시": the day's rows, or every row newest first.
    void cbDateClick();
    // Enter in the name: the employee picker.
    void edEmpNameEnter();
    // Leaving the name: the row of this date and employee is loaded when there is one.
    void edEmpNameExit();
    // "결 근" ticked unticks "지 각" and "조 퇴".
    void cbMinDayClick();
    void ShowGunTae(const GunTaeDay &row);
    void DBGrid1DblClick() override;

    // The rows the list shows, top to bottom.
    const QList<GunTaeDay> &listed() const { return listed_; }

protected:
    void save() override;
    void deleteCurrent() override;

private:
    QLineEdit *timeField(const QString &name, int max);
    void loadGrid();
    void selectRow(const QString &date, const QString &empNo);
    void clearFields();
    GunTaeDay entered() const;

    AttendanceStore store_;
    QList<GunTaeDay> listed_;

    DateEdit *dedGunTae;
    QCheckBox *cbDate;
    QLineEdit *edEmpName, *edEmpNo;
    QCheckBox *cbMinDay, *cbJiKak, *cbJoTe;
    std::array<QLineEdit *, 6> hours_;    // edMinTimeH .. edHNTimeH
    std::array<QLineEdit *, 6> minutes_;  // edMinTimeM .. edHNTimeM
};
