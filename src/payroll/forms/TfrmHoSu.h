#pragma once

#include "ui/ZezeDialog.h"

class AmountTableModel;
class QLabel;
class QPushButton;
class QTableView;
struct WindowContext;

// The amounts one allowance item pays per pay step or per position. The caller sets the
// caption ("호봉에 따른 수당 입력" or "직급에 따른 수당 입력") and the hidden labels with the
// item's code and name before showing it; the caption's first two characters choose the
// table. Edits are held until the close question.
class TfrmHoSu : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmHoSu(WindowContext &ctx, QWidget *parent = nullptr);
    // The same with caption and labels set for an item of the calculation kind kindName
    // ("호봉에 따라", "직급에 따라").
    TfrmHoSu(WindowContext &ctx, const QString &kindName, const QString &code, const QString &name,
             QWidget *parent = nullptr);

    // Caption and labels for an item.
    void setItem(const QString &kindName, const QString &code, const QString &name);

    void FormShow();
    // F9 and "닫기(F9)".
    void btnCloseClick();
    // Enter in the grid: right, and from the last column to the amount of the next row.
    void gridEnter();

    QLabel *lblSuNo() const { return lblSuNo_; }
    QLabel *lblSuName() const { return lblSuName_; }
    QTableView *grid() const { return grid_; }
    // Empty until the window is shown.
    AmountTableModel *model() const { return model_; }

protected:
    void firstShow() override { FormShow(); }
    // Closing otherwise than through the button asks the same question when edits are held.
    void reject() override;

private:
    // Asks whether to write the held edits and does so; false when the window must stay open.
    bool closeQuestion();
    WindowContext &ctx_;
    bool answered_ = false;

    AmountTableModel *model_ = nullptr;
    QLabel *lblSuNo_;
    QLabel *lblSuName_;
    QTableView *grid_;
    QPushButton *btnClose_;
};
