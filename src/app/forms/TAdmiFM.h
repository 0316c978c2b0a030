#pragma once

#include "ui/ZezeDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct WindowContext;

// The password dialog: creates the administrator, registers ordinary users, and shows the
// logged-in user's own entry. The commands that open it prepare it (PasswordCommands.h).
class TAdmiFM : public ZezeDialog {
    Q_OBJECT

public:
    explicit TAdmiFM(WindowContext &ctx, QWidget *parent = nullptr);

    // Captions of the group and the id: "관리자 정보"/"관리자ID" or "사용자 정보"/"사용자ID".
    void setUserCaptions(bool ordinaryUser);
    // Opened by "정보 보기" on this row: the id and name are shown, the password fields stay
    // empty, and a save that leaves both empty keeps the stored password.
    void showEntry(const QString &aId, const QString &name);
    // An ordinary user's "정보 보기": the id cannot be changed, a save under any other id is
    // refused, and nothing saved here makes anyone the administrator.
    void restrictToOwnEntry();

    void FormShow();
    void OkBtnClick();
    void SaveBtnClick();
    void CloseBtnClick();

    QGroupBox *GroupBox1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLineEdit *AdmiEdit = nullptr;
    QLineEdit *PassEdit = nullptr;
    QLineEdit *PassEdit2 = nullptr;
    QLineEdit *UserEdit = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *SaveBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearFields();
    void PassEdit2Enter();
    QString passwordToStore() const;

    WindowContext &ctx_;
    bool viewing_ = false;
    bool ownEntryOnly_ = false;
    QString viewedId_;
};
