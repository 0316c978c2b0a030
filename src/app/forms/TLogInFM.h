#pragma once

#include "ui/ZezeDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct WindowContext;

// The login asked at start-up when users are registered. Accepted: the user is logged in and
// the session says who. Rejected: the program ends (cancel, Ctrl+End, or the third failure).
class TLogInFM : public ZezeDialog {
    Q_OBJECT

public:
    explicit TLogInFM(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    void OkBtnClick();
    void CancelBtnClick();

    // The attempt about to be made: 1 when the dialog opens.
    int attempt() const { return attempt_; }

    QLineEdit *AdmiEdit = nullptr;
    QLineEdit *PassEdit = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QLabel *HintLabel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void failed();
    void PassEditEnter();

    WindowContext &ctx_;
    int attempt_ = 1;
};
