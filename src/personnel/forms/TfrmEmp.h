#pragma once

#include "personnel/EmployeeLookup.h"
#include "personnel/SearchResults.h"
#include "ui/ZezeDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
struct WindowContext;

// "사원 찾기": the employee picker. Run it through SearchSawon.
class TfrmEmp : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmEmp(WindowContext &ctx, QWidget *parent = nullptr);

    // Takes the name to look for. True when exactly one employee bears it: the choice is made
    // and the dialog need not be shown.
    bool start(const QString &name);
    EmployeeSearchResult choice() const { return choice_; }

    void FormShow();
    // Rebuilds the list in the chosen order, with or without the retired.
    void rebuildList();
    // Search box changed or "찾기(F2)": the cursor goes to the row the text names.
    void edEmpChange();
    // The grid's current row is chosen and the dialog closes.
    void chooseRow();
    void btnCloseClick();

    const QList<EmployeeEntry> &rows() const { return rows_; }
    // "yyyy-mm-dd" of the day the retired are told from; today unless a test sets it.
    void setToday(const QString &day) { today_ = day; }

protected:
    void firstShow() override { FormShow(); }

private:
    WindowContext &ctx_;
    QString name_;
    QString today_;
    EmployeeSearchResult choice_;
    QList<EmployeeEntry> rows_;

    QLabel *lblEmp_;
    QLineEdit *edEmp_;
    QRadioButton *rbName_;
    QRadioButton *rbNumber_;
    QCheckBox *cbCurrent_;
    QTableWidget *grid_;
    QPushButton *btnFind_;
    QPushButton *btnClose_;
};
