#pragma once

#include "ui/ZezeDialog.h"

#include <QStringList>
#include <memory>

class CurrencyEdit;
class DateEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class FrozenColumnsView;
class PayReviewModel;
class PayReviewSession;
class QPushButton;
class QTabWidget;
class QWidget;
struct BonusNoticeState;
struct PaySettings;
class PayrollRun;
struct RunEntries;
enum class RunField;
struct WindowContext;

// "급여/상여 작업": the payroll of a month. The first tab takes the month, pay date, period,
// working days and bonus and runs the month; the review tab shows the stored rows of a month for
// correction, saved together in one short transaction, and closes months.
class TfrmCalcPay : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmCalcPay(WindowContext &ctx, QWidget *parent = nullptr);
    ~TfrmCalcPay() override;

    void FormShow();
    void cbMonthChange();
    void btnCalcClick();
    void btnStopClick();
    void btnCloseClick();
    void ts1Show();

    // The review tab.
    void btnSearClick();
    void edNameEnter();
    void cbBonusClick();
    // The recalculation of a grid row whose cell was left.
    void DBGrid1ColExit(int row);
    // Deleting the grid's current row (qryPayBeforeDelete first).
    void deleteCurrentRow();
    void btnReadOnlyClick();
    void btnPreviewClick();
    // Saves the review's corrections and goes on correcting (F3).
    void btnSaveClick();
    void ts2Exit();
    // Chooses year and month in the review boxes.
    void chooseReviewMonth(int year, int month);
    bool reviewOpen() const;
    bool reviewEditable() const;
    PayReviewSession &review() { return *review_; }

    bool calculating() const;
    const QStringList &closedMonths() const { return closedMonths_; }

    // Chooses year and month in the boxes as the operator does (cbMonthChange follows).
    void chooseMonth(int year, int month);

    // The entries as the tab holds them.
    RunEntries entries() const;

protected:
    void firstShow() override { FormShow(); }
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    QWidget *buildFirstTab();
    QWidget *buildReviewTab();
    void showReviewColumns();
    // A close with a review pending asks whether to keep its corrections.
    void FormClose();
    // Every way out of a review: the value still in the editor is posted, and when the review
    // holds changes the operator is asked whether to keep them. False when a save failed: the
    // corrections are then still held, to be saved again or discarded.
    bool settleReview(bool goOn);
    // The month last run, else the current one, chosen in both tabs.
    void preselectMonth();
    // The size the window had when it was last closed, or the main window's area.
    void placeWindow();
    void rememberSize();
    // Reads the closed months; when they cannot be read the failure is reported, the run is
    // disabled and the review shows without editing.
    bool loadClosedMonths();
    void moveToNextCell();
    // The settings of telva.ini, read when the window opens and when a month is chosen.
    bool readSettings();
    void focusField(RunField field);
    void startProgress(int maximum);
    void endProgress();
    // A close asked for during a run stops the run; the window closes once it has ended.
    bool deferCloseDuringRun();

    WindowContext &ctx_;
    bool placed_ = false;  // shown and sized: a size worth remembering on close
    // Held apart so that this header stays free of the calculation's types.
    std::unique_ptr<PayrollRun> run_;
    std::unique_ptr<PaySettings> settings_;  // empty until read without error
    QString settingsError_;                   // the settings' fault last told, told once
    QStringList closedMonths_;
    bool closedMonthsRead_ = false;
    std::unique_ptr<BonusNoticeState> notices_;  // NoBonusMonthWarned, NoPriorPayWarned
    bool closeAfterRun_ = false;

    QTabWidget *PageControl1;
    QWidget *ts1;
    QComboBox *cbYear, *cbMonth;
    DateEdit *dedMoneyDay, *ded1, *ded2;
    CurrencyEdit *cedWorkDay, *cedBonus;
    QCheckBox *cbDivBonus;
    QLabel *lblHelp;
    QPushButton *btnCalc, *btnStop, *btnclose;
    QGroupBox *pgPanel;
    QProgressBar *pBar;

    // Review state
    QWidget *ts2;
    int shownTab_ = 0;
    std::unique_ptr<PayReviewSession> review_;
    QComboBox *cbYear2, *cbMonth2;
    QLineEdit *edName, *edNo;
    QPushButton *btnSear, *btnClose1, *btnReadOnly, *btnPreview, *btnSave;
    QCheckBox *cbBonus, *cbWorkDay, *cbLawSo;
    FrozenColumnsView *dbGrid1;
    PayReviewModel *qryPay;
};
