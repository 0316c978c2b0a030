#pragma once

#include "insurance/PremiumCalculator.h"
#include "insurance/PremiumSource.h"
#include "ui/ZezeDialog.h"

#include <QPointer>

class CurrencyEdit;
class MaskedEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class ScrollingNotice;
struct WindowContext;

// "4대 보험료 재갱신": one employee's monthly premium of one insurance from the average pay of
// a period. The employee registration opens it; an accepted premium goes into the caller's
// premium box, and nothing is written to the database here.
class TfrmInsu : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmInsu(WindowContext &ctx, QWidget *parent = nullptr);

    // Set by the caller before showing: the employee number, the kind and the caption.
    void setEmployee(const QString &empNo, InsuKind kind);
    // The caller's premium boxes: the pension and employment premiums are read for the health
    // kind, and the box of the window's kind receives the accepted premium.
    void setPremiumBoxes(CurrencyEdit *cedKuk, CurrencyEdit *cedGo, CurrencyEdit *cedGun);

    void FormShow();
    void btnGetAvgClick();
    void btnCalcClick();
    void btnCloseClick();

    // The item list as it stands in the grid.
    QList<InsuItem> items() const;
    int payCount() const { return payCount_; }
    InsuKind kind() const { return kind_; }
    QTableWidget *grid() const { return grid_; }
    CurrencyEdit *bonusBox() const { return cedBonus_; }
    MaskedEdit *firstMonth() const { return medDate1_; }
    MaskedEdit *lastMonth() const { return medDate2_; }
    ScrollingNotice *notice() const { return spl1_; }
    // What the window says below the list about why it cannot calculate; "" when nothing.
    QString stateText() const;

protected:
    void firstShow() override { FormShow(); }

private:
    void fillGrid(const QList<InsuItem> &items);
    void deleteCurrentRow();
    Money callerAmount(const QPointer<CurrencyEdit> &box) const;
    void showState(const QString &text);

    WindowContext &ctx_;
    PremiumSource source_;
    PremiumSettings rates_;
    InsuKind kind_ = InsuKind::Kuk;
    int payCount_ = 0;
    bool averagesTried_ = false;  // an average load has run and read the Pay rows
    QPointer<CurrencyEdit> cedKuk_, cedGo_, cedGun_;

    QLabel *lblEmpNo_;
    QLabel *lbl1_;
    ScrollingNotice *spl1_;
    QTableWidget *grid_;
    QLabel *lblState_;
    CurrencyEdit *cedBonus_;
    MaskedEdit *medDate1_;
    MaskedEdit *medDate2_;
    QPushButton *btnGetAvg_;
    QPushButton *btnCalc_;
    QPushButton *btnClose_;
};
