#pragma once

#include "payroll/AmountTableBatch.h"
#include "ui/ZezeDialog.h"

#include <functional>

class AmountTableModel;
class QDialog;
class QPushButton;
class QTableView;
class TdmZeze;
struct WindowContext;

// "호봉 설정": the pay steps with their base pay and bonus in one editable grid. Edits are held
// until the close question, which writes them all at once or forgets them all.
class TfrmHobong : public ZezeDialog {
    Q_OBJECT
public:
    explicit TfrmHobong(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    // F9 and "닫기(F9)": the close question, then the window closes.
    void btnCloseClick();
    // Enter in the grid: the next column, from the last the base pay of the next row.
    void gridEnter();

    QTableView *grid() const { return grid_; }
    AmountTableModel *model() const { return model_; }

protected:
    // What the position window changes: its table, caption and the cache its names feed.
    struct Setup {
        AmountTableBatch batch;
        QString caption;
        QString objectName;
        std::function<void(TdmZeze &)> reloadCache;
    };
    TfrmHobong(WindowContext &ctx, Setup setup, QWidget *parent);

    void firstShow() override { FormShow(); }
    // Closing otherwise than through the button asks the same question when edits are held.
    void reject() override;

    QPushButton *closeButton() const { return btnClose_; }

private:
    // Asks whether to write the held edits and does so; false when the window must stay open.
    bool closeQuestion();
    WindowContext &ctx_;
    std::function<void(TdmZeze &)> reloadCache_;
    bool answered_ = false;

    AmountTableModel *model_;
    QTableView *grid_;
    QPushButton *btnClose_;
};

// Shared by the pay-step, position and per-item windows.
// An editable grid filling the window with "닫기(F9)" below it; *btnClose receives the button.
QTableView *buildAmountGrid(QDialog *window, QPushButton **btnClose);
// Carries out the answer to the close question: Yes writes the held edits at once, No forgets
// them. False when the write failed: the operator was told, and the edits are still held.
bool finishAmountEdits(WindowContext &ctx, QWidget *window, AmountTableModel *model, bool write);
