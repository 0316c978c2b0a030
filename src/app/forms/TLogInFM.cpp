/*
 * Checks an id and password and records in the session who is logged in. Showing the dialog fills
 * in the last id used; a login then goes from the fields through UserStore::authenticate to one of
 * three results: a database error, no match, or a user. A match writes the login mode, the kind of
 * user and the id into ctx_.session before the dialog is accepted, so the code that opened it can
 * read them at once. Failed matches are counted in attempt_, and the password field is emptied
 * before the dialog ends.
 */
#include "app/forms/TLogInFM.h"

#include "ui/Session.h"
#include "app/UserStore.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "ui/KeyNavigator.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One text covers both an unknown id and a wrong password, so the message does not tell which of
// the two was wrong.
const QString kNotRegistered = QStringLiteral("등록된 사용자가 아닙니다.");

}  // namespace

TLogInFM::TLogInFM(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("LogInFM"));
    setWindowTitle(QStringLiteral("사용자 로그인"));
    // No close button: the dialog ends only through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    HintLabel = new QLabel(QStringLiteral("관리자가 등록한 ID와 암호를 입력하세요."), this);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));

    AdmiEdit = new QLineEdit(this);
    AdmiEdit->setObjectName(QStringLiteral("AdmiEdit"));
    PassEdit = new QLineEdit(this);
    PassEdit->setObjectName(QStringLiteral("PassEdit"));
    PassEdit->setEchoMode(QLineEdit::Password);

    auto *idLabel = new QLabel(QStringLiteral("ID"), this);
    idLabel->setBuddy(AdmiEdit);
    auto *passLabel = new QLabel(QStringLiteral("암  호"), this);
    passLabel->setBuddy(PassEdit);

    OkBtn = new QPushButton(QStringLiteral("확인"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    CancelBtn = new QPushButton(QStringLiteral("취소"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Enter is bound through the key navigator below; auto-default buttons would let QDialog press
    // one on its own as well.
    OkBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);

    auto *fields = new QGridLayout;
    fields->addWidget(idLabel, 0, 0);
    fields->addWidget(AdmiEdit, 0, 1);
    fields->addWidget(passLabel, 1, 0);
    fields->addWidget(PassEdit, 1, 1);
    fields->setColumnMinimumWidth(1, 180);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(HintLabel);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    setTabOrder(AdmiEdit, PassEdit);
    setTabOrder(PassEdit, OkBtn);
    setTabOrder(OkBtn, CancelBtn);

    KeyNavigator &nav = keys();
    for (QLineEdit *field : {AdmiEdit, PassEdit}) {
        // nav refers to the navigator returned by keys(), not to a local object, so the captured
        // reference stays usable after the constructor returns.
        nav.onKey(field, Qt::Key_Down, [&nav] { nav.focusNext(); });
        nav.onKey(field, Qt::Key_Up, [&nav] { nav.focusPrevious(); });
    }
    nav.onEnter(PassEdit, [this] { PassEditEnter(); });
    // A dialog of two answers: Enter on either gives it.
    nav.pressOnEnter({OkBtn, CancelBtn});
    nav.onKey(Qt::CTRL | Qt::Key_End, [this] { CancelBtnClick(); });

    connect(OkBtn, &QPushButton::clicked, this, &TLogInFM::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TLogInFM::CancelBtnClick);
}

void TLogInFM::showEvent(QShowEvent *event)
{
    ZezeDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TLogInFM::FormShow()
{
    // Only the id is remembered between runs; with no stored value the field starts empty.
    AdmiEdit->setText(ctx_.dm.iniReadStr(QStringLiteral("SetCompany"), QStringLiteral("UserName"),
                                         QString()));
    AdmiEdit->setFocus();
}

void TLogInFM::OkBtnClick()
{
    std::optional<UserRow> user;
    try {
        // The id is looked up without blanks around it, but the password is passed exactly as
        // typed, since blanks may belong to it.
        user = UserStore(ctx_.dm).authenticate(AdmiEdit->text().trimmed(), PassEdit->text());
    } catch (const DbError &e) {
        // An unreadable table admits nobody, and the operator is told why.
        reportFailure(ctx_.prompter, this, QStringLiteral("사용자 정보를 읽을 수 없습니다."), e);
        // A database error does not count as an attempt: attempt_ keeps its value and the dialog
        // stays open for another try.
        return;
    }
    if (!user) {
        failed();
        return;
    }
    const bool administrator = user->isAdministrator();
    // The session has to be complete before done(), because the main window takes its login mode
    // from it.
    ctx_.session.loginMode = administrator ? LoginMode::Administrator : LoginMode::User;
    ctx_.session.editKind = administrator ? QStringLiteral("관리자") : QStringLiteral("사용자");
    ctx_.session.currentUserId = AdmiEdit->text();
    ctx_.dm.iniWriteStr(QStringLiteral("SetCompany"), QStringLiteral("UserName"), AdmiEdit->text());
    PassEdit->clear();
    done(QDialog::Accepted);
}

// Unknown id or wrong password. The third failure in a row ends the program.
void TLogInFM::failed()
{
    ctx_.prompter.inform(this, kNotRegistered);
    AdmiEdit->setFocus();
    // attempt_ starts at 1. The first and second failures raise it to 2 and 3; the third finds 3
    // and rejects the dialog. Nothing sets it back, so the count lasts as long as this dialog
    // object.
    if (attempt_ == 3) {
        PassEdit->clear();
        done(QDialog::Rejected);
        return;
    }
    ++attempt_;
}

void TLogInFM::CancelBtnClick()
{
    PassEdit->clear();
    done(QDialog::Rejected);
}

// Alt+F4 and the window manager's close do nothing: only the buttons end the dialog.
void TLogInFM::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

// Enter logs in once both fields hold something; otherwise it only moves on.
void TLogInFM::PassEditEnter()
{
    // Blanks alone count as empty here, for the password too, and Enter then moves the focus on
    // without using up an attempt.
    if (!AdmiEdit->text().trimmed().isEmpty() && !PassEdit->text().trimmed().isEmpty())
        OkBtnClick();
    else
        keys().focusNext();
}
