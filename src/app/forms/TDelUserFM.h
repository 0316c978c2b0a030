/*
 * Declares a dialog that loads its list when the program shows it, and loads it again after each
 * deletion.
 */
#pragma once

#include "ui/ZezeDialog.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
struct WindowContext;

// Deletes ordinary users; the administrator is never listed.
class TDelUserFM : public ZezeDialog {
    Q_OBJECT

public:
    explicit TDelUserFM(WindowContext &ctx, QWidget *parent = nullptr);

    void FormShow();
    void IdEditChange();
    void OkBtnClick();
    void SaveBtnClick();

    QTableWidget *UserGrid = nullptr;
    QLineEdit *IdEdit = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *SaveBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reload(int keepRow);

    // Held by reference, so the context must outlive the dialog.
    WindowContext &ctx_;
};
