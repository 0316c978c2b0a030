#pragma once

#include "ui/ZezeDialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
struct WindowContext;

// "데이터 검사 및 압축": checks the database and compacts it in place, or checks every stored
// value (the list of bad cells goes into the notes). Every outcome is said in the status
// panel; the connection is open again afterwards (else fatalMessage() says why).
class TfrmPack : public ZezeDialog {
    Q_OBJECT

public:
    TfrmPack(WindowContext &ctx, QWidget *parent = nullptr);
    ~TfrmPack() override;

    void FormShow();
    void btnExeClick();
    void btnValuesClick();
    void btnCloseClick();

    // The status panel's text; its tool tip holds the cause of a failure.
    QString status() const;
    const QString &fatalMessage() const { return fatal_; }

    QPlainTextEdit *Memo1;
    QPushButton *btnExe, *btnValues, *btnClose;
    QStatusBar *sbar1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setStatus(const QString &text);

    WindowContext &ctx_;
    QLabel *panel_;
    QString fatal_;
};
