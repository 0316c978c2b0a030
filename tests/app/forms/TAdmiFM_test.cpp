/*
 * Checks the password dialog both through the commands that open it and as a form built directly.
 * A command test sets the session, queues the prompter's answers, registers a script with onDialog
 * and then runs the command, which plays the script while the dialog is open; assertions
 * afterwards compare the user table, the session and the recorded prompts. The session's login
 * mode, edit kind and current user id steer what the dialog shows and whose row a save may touch,
 * so each test sets those it depends on before the dialog exists.
 */
#include "app/forms/TAdmiFM.h"

#include "app/PasswordHash.h"
#include "app/UserStore.h"
#include "app/forms/PasswordCommands.h"
#include "app/forms/TDelUserFM.h"
#include "app/forms/TLogInFM.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"
#include "support/ui/ReportedFailure.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

const QString kAdminQuestion = QStringLiteral(
    "입력하신 아이디는 현재 관리자의 아이디입니다. 아이디는 같을수가 없습니다.\r"
    "관리자의 아이디를 입력하신 데로 바꾸시겠습니까?");
const QString kCloseQuestion = QStringLiteral("사용자를 저장하였습니다.\r화면을 닫을까요?");

// A fresh workplace (no users) and the password dialog's commands on it.
class AdmiTest : public WindowTest<> {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a database that
    // did not open.
    void SetUp() override
    {
        ASSERT_TRUE(w.ready());
    }

    // The administrator "boss" ("1234", "사장") and the user "kim" ("abcd", "김"), logged in
    // as the administrator.
    void addUsers()
    {
        UserStore(*w.dm).save(QStringLiteral("boss"), PasswordHash::hash(QStringLiteral("1234")),
                              QStringLiteral("사장"), true);
        UserStore(*w.dm).save(QStringLiteral("kim"), PasswordHash::hash(QStringLiteral("abcd")),
                              QStringLiteral("김"), false);
        session.loginMode = LoginMode::Administrator;
        session.currentUserId = QStringLiteral("boss");
    }

    // Runs the dialog's script when the command opens it; the script returns nothing and the
    // dialog's own result stands.
    void onDialog(std::function<void(TAdmiFM &)> script)
    {
        // The script is captured by value because modal keeps the lambda after this function has
        // returned. What the test's own lambda captures by reference stays valid, as the command
        // runs within the same test.
        modal.script(QStringLiteral("TAdmiFM"), [script](QDialog &d) {
            script(static_cast<TAdmiFM &>(d));
            return d.result();
        });
    }

    // Sets the texts directly, without key presses, so neither the key handling nor a read-only
    // field stands in the way. Each call replaces all four fields, which lets a test reuse one
    // form for several entries.
    static void fill(TAdmiFM &form, const QString &id, const QString &pass, const QString &pass2,
                     const QString &name)
    {
        form.AdmiEdit->setText(id);
        form.PassEdit->setText(pass);
        form.PassEdit2->setText(pass2);
        form.UserEdit->setText(name);
    }

    // Reads the table anew on each call, so a row fetched after a save shows what was stored. A
    // missing id throws from value() and fails the test.
    UserRow row(const char *id) { return UserStore(*w.dm).find(QString::fromUtf8(id)).value(); }
    bool passwordIs(const char *id, const char *pass)
    {
        return PasswordHash::verify(QString::fromUtf8(pass), row(id).aPass);
    }
};

TEST_F(AdmiTest, SetPasswordIntoAnEmptyTableCreatesTheAdministrator)
{
    session.editKind = QStringLiteral("사용자");  // the empty table decides, not the session
    // Starts as true so that the check below fails if the script never runs.
    bool visibleAfterSave = true;
    onDialog([&](TAdmiFM &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("암호 설정"));
        // With no users stored, entry is open at once: the button that starts a registration is
        // disabled and the field group is already enabled.
        EXPECT_FALSE(form.OkBtn->isEnabled());
        EXPECT_TRUE(form.GroupBox1->isEnabled());
        EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("관리자 정보"));
        EXPECT_EQ(form.StaticText1->text(), QStringLiteral("관리자ID"));
        // The space inside the password is part of it: "p w" must verify later exactly as typed.
        fill(form, QStringLiteral("boss"), QStringLiteral("p w"), QStringLiteral("p w"),
             QStringLiteral("사장"));
        form.SaveBtnClick();
        visibleAfterSave = form.isVisible();
    });
    runSetPassword(ctx, nullptr);

    EXPECT_FALSE(visibleAfterSave);
    // The first administrator is stored without any question and the dialog closes by itself,
    // unlike the saves of ordinary users, which ask whether to close.
    EXPECT_TRUE(prompter.all().isEmpty());
    const UserRow boss = row("boss");
    EXPECT_EQ(boss.aConfirm, QStringLiteral("Y"));
    EXPECT_EQ(boss.Name, QStringLiteral("사장"));
    // The stored value must be a hash and must also verify, so keeping the plain text would fail
    // here even though the login might still work.
    EXPECT_TRUE(PasswordHash::isHashed(boss.aPass));
    EXPECT_TRUE(passwordIs("boss", "p w"));
    EXPECT_EQ(session.loginMode, LoginMode::Administrator);
    EXPECT_EQ(session.editKind, QStringLiteral("관리자"));
    EXPECT_EQ(session.currentUserId, QStringLiteral("boss"));
}

TEST_F(AdmiTest, RegisteringTheAdministratorsIdAsksFirst)
{
    // The No round comes first and must leave the administrator as he was. addUsers in the next
    // round saves the same ids again, which replaces their rows, so the count is 2 in both rounds.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        prompter.clear();
        addUsers();
        prompter.answer(yes);
        bool visibleAfterSave = false;
        onDialog([&](TAdmiFM &form) {
            form.OkBtnClick();
            fill(form, QStringLiteral("boss"), QStringLiteral("new"), QStringLiteral("new"),
                 QStringLiteral("새 사장"));
            form.SaveBtnClick();
            visibleAfterSave = form.isVisible();
        });
        runRegisterUser(ctx, nullptr);

        EXPECT_EQ(prompter.captions(), QStringList{QStringLiteral("관리자 아이디 갱신여부 문의")});
        EXPECT_EQ(prompter.questions(), QStringList{kAdminQuestion});
        // No keeps the dialog open for another id; Yes saves and closes without asking the closing
        // question, which is why only one question is expected above.
        EXPECT_EQ(visibleAfterSave, !yes);
        EXPECT_EQ(row("boss").aConfirm, QStringLiteral("Y"));
        EXPECT_EQ(row("boss").Name, yes ? QStringLiteral("새 사장") : QStringLiteral("사장"));
        EXPECT_EQ(passwordIs("boss", "new"), yes);
        EXPECT_EQ(passwordIs("boss", "1234"), !yes);
        EXPECT_EQ(UserStore(*w.dm).count(), 2);
        // After "사용자 등록" the session is the administrator's again.
        EXPECT_EQ(session.editKind, QStringLiteral("관리자"));
        EXPECT_EQ(session.currentUserId, QStringLiteral("boss"));
        EXPECT_EQ(session.loginMode, LoginMode::Administrator);
    }
}

TEST_F(AdmiTest, RegisteringOrdinaryUsersOverwritesOrAdds)
{
    addUsers();
    prompter.answer(false);  // after "lee": stay for the next user
    prompter.answer(true);   // after "kim": close
    QList<bool> visible;
    onDialog([&](TAdmiFM &form) {
        EXPECT_FALSE(form.GroupBox1->isEnabled());
        EXPECT_FALSE(form.SaveBtn->isEnabled());
        EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("사용자 정보"));
        EXPECT_EQ(form.StaticText1->text(), QStringLiteral("사용자ID"));
        // Registration starts locked; this click is what enables the group and the save button, so
        // it has to come before the fields are filled.
        form.OkBtnClick();
        EXPECT_TRUE(form.GroupBox1->isEnabled());
        EXPECT_TRUE(form.SaveBtn->isEnabled());
        fill(form, QStringLiteral("lee"), QStringLiteral("1111"), QStringLiteral("1111"),
             QStringLiteral("이"));
        form.SaveBtnClick();
        visible << form.isVisible();
        EXPECT_TRUE(form.AdmiEdit->text().isEmpty() && form.PassEdit->text().isEmpty()
                    && form.PassEdit2->text().isEmpty() && form.UserEdit->text().isEmpty());
        EXPECT_EQ(form.focusWidget(), form.AdmiEdit);
        // "kim" already exists, so this save replaces name and password in that row. With "lee"
        // added before it, the table ends at three rows: boss, kim and lee.
        fill(form, QStringLiteral("kim"), QStringLiteral("2222"), QStringLiteral("2222"),
             QStringLiteral("김철수"));
        form.SaveBtnClick();
        visible << form.isVisible();
    });
    runRegisterUser(ctx, nullptr);

    EXPECT_EQ(visible, (QList<bool>{true, false}));
    EXPECT_EQ(prompter.captions(), QStringList(2, QStringLiteral("종료 여부 문의")));
    EXPECT_EQ(prompter.questions(), QStringList(2, kCloseQuestion));
    EXPECT_EQ(row("lee").aConfirm, QStringLiteral("N"));
    EXPECT_TRUE(passwordIs("lee", "1111"));
    EXPECT_EQ(row("kim").aConfirm, QStringLiteral("N"));
    EXPECT_EQ(row("kim").Name, QStringLiteral("김철수"));
    EXPECT_TRUE(passwordIs("kim", "2222"));
    EXPECT_EQ(UserStore(*w.dm).count(), 3);
    EXPECT_EQ(session.currentUserId, QStringLiteral("boss")) << "given back after the dialog";
}

TEST_F(AdmiTest, RefusedSavesStoreNothing)
{
    struct Case {
        const char *id, *pass, *pass2;
        QString message;
        const char *focus;
    };
    // Each case names the message and the field that must get the focus. The password check comes
    // before the id check: 1111 against 1112 is reported at the second password field. An id of
    // two spaces counts as empty.
    const Case cases[] = {
        {"lee", "1111", "1112", QStringLiteral("처음 암호와 재확인 암호가 다르게 입력 되어 "
                                               "있습니다. 암호를 바르게 입력하세요"),
         "PassEdit2"},
        {"  ", "1111", "1111", QStringLiteral("ID를 입력하세요."), "AdmiEdit"},
        // The two passwords are compared trimmed, so this pair passes to the id check.
        {"", " 1111", "1111 ", QStringLiteral("ID를 입력하세요."), "AdmiEdit"},
    };
    addUsers();
    // Built directly rather than by a command, so no dialog script is needed and the same form
    // serves all the cases.
    TAdmiFM form(ctx);
    form.show();
    QApplication::processEvents();
    for (const Case &c : cases) {
        // Without this the messages of earlier cases would still be in all(), which must hold
        // exactly one.
        prompter.clear();
        fill(form, QString::fromUtf8(c.id), QString::fromUtf8(c.pass), QString::fromUtf8(c.pass2),
             QStringLiteral("이"));
        form.SaveBtnClick();
        EXPECT_EQ(prompter.all(), QStringList{c.message}) << c.id;
        EXPECT_EQ(form.focusWidget()->objectName(), QLatin1String(c.focus)) << c.id;
        EXPECT_TRUE(form.isVisible());
    }
    // Still only boss and kim: no refused case left a row behind.
    EXPECT_EQ(UserStore(*w.dm).count(), 2);
}

TEST_F(AdmiTest, AFailedSaveSaysSoAndKeepsTheSession)
{
    // Makes every insert into the user table fail. The table is still empty, so this save would
    // have created the administrator and logged the session in as one.
    w.failWhen("NoInsert", "insert", "ZezePass", "locked");
    TAdmiFM form(ctx);
    form.show();
    fill(form, QStringLiteral("boss"), QStringLiteral("1"), QStringLiteral("1"), QString());
    form.SaveBtnClick();
    EXPECT_TRUE(reportedFailure(prompter.all(), "사용자를 저장할 수 없습니다. 다시 시도해 보세요."));
    EXPECT_TRUE(form.isVisible());
    // The session may change only after the row is stored; otherwise the program would demand a
    // login for a user that does not exist.
    EXPECT_EQ(session.loginMode, LoginMode::NoPassword);
    EXPECT_TRUE(session.currentUserId.isEmpty());
    EXPECT_EQ(UserStore(*w.dm).count(), 0);
}

TEST_F(AdmiTest, ViewInfoKeepsThePasswordWhenBothFieldsStayEmpty)
{
    addUsers();
    session.loginMode = LoginMode::User;
    session.editKind = QStringLiteral("사용자");
    session.currentUserId = QStringLiteral(" kim ");  // as typed at the login
    // Answers the closing question, so the dialog ends after the single save.
    prompter.answer(true);
    onDialog([&](TAdmiFM &form) {
        EXPECT_FALSE(form.OkBtn->isEnabled());
        EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("사용자 정보"));
        EXPECT_EQ(form.StaticText1->text(), QStringLiteral("사용자ID"));
        // The session holds the id with spaces around it, yet the row is found and the field shows
        // the trimmed id.
        EXPECT_EQ(form.AdmiEdit->text(), QStringLiteral("kim"));
        EXPECT_EQ(form.UserEdit->text(), QStringLiteral("김"));
        EXPECT_TRUE(form.PassEdit->text().isEmpty() && form.PassEdit2->text().isEmpty());
        form.UserEdit->setText(QStringLiteral("김영희"));
        form.SaveBtnClick();
    });
    runViewUserInfo(ctx, nullptr);

    EXPECT_EQ(prompter.questions(), QStringList{kCloseQuestion});
    EXPECT_EQ(row("kim").Name, QStringLiteral("김영희"));
    // Both password fields were empty at the save, so the old password must still verify although
    // the name in the same row has changed.
    EXPECT_TRUE(passwordIs("kim", "abcd"));
    EXPECT_EQ(row("kim").aConfirm, QStringLiteral("N"));
}

TEST_F(AdmiTest, ViewInfoUnderANewIdAddsARowAndLeavesTheOldOne)
{
    addUsers();
    prompter.answer(true);
    onDialog([&](TAdmiFM &form) {
        EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("관리자 정보"));
        EXPECT_EQ(form.AdmiEdit->text(), QStringLiteral("boss"));
        // Only the id is changed. The empty password fields mean that the password of the entry
        // shown is kept, so "chief" is stored with the password of "boss", 1234.
        form.AdmiEdit->setText(QStringLiteral("chief"));
        form.SaveBtnClick();
    });
    runViewAdministratorInfo(ctx, nullptr);

    EXPECT_TRUE(prompter.questions().isEmpty()) << "a new id asks nothing";
    EXPECT_EQ(row("chief").aConfirm, QStringLiteral("Y")) << "saved as the administrator";
    EXPECT_TRUE(passwordIs("chief", "1234"));
    EXPECT_TRUE(passwordIs("boss", "1234"));
    // The session follows the id just saved, while the row of "boss" stays in the table.
    EXPECT_EQ(session.currentUserId, QStringLiteral("chief"));
}

// An ordinary user's "정보 보기" changes that user's own row only: typing the administrator's
// (or anyone else's) id and answering every question with 예 changes nobody's password and
// never raises the login mode.
TEST_F(AdmiTest, AnOrdinaryUserCannotTakeOverAnotherId)
{
    // Three kinds of foreign id: the administrator's, another ordinary user's, and one that no row
    // has yet.
    for (const char *target : {"boss", "lee", "kim2"}) {
        SCOPED_TRACE(target);
        // Each round starts from an empty table, so the count of three below cannot be affected by
        // what an earlier round stored.
        w.dm->qryExec(QStringLiteral("delete from ZezePass"));
        addUsers();
        UserStore(*w.dm).save(QStringLiteral("lee"), PasswordHash::hash(QStringLiteral("9999")),
                              QStringLiteral("이"), false);
        session.loginMode = LoginMode::User;
        session.editKind = QStringLiteral("사용자");
        session.currentUserId = QStringLiteral("kim");
        prompter.clear();
        // More answers than the save should need: if it did ask something, it would be told Yes
        // and the change would show in the checks below.
        for (int i = 0; i < 4; ++i)
            prompter.answer(true);
        onDialog([&](TAdmiFM &form) {
            // Read-only stops typing but not setText, so the fill below still puts the foreign id
            // into the field and the save itself has to refuse it.
            EXPECT_TRUE(form.AdmiEdit->isReadOnly());
            fill(form, QString::fromUtf8(target), QStringLiteral("hack"), QStringLiteral("hack"),
                 QStringLiteral("침입"));
            form.SaveBtnClick();
            EXPECT_EQ(form.AdmiEdit->text(), QStringLiteral("kim")) << "the own id comes back";
        });
        runViewUserInfo(ctx, nullptr);

        EXPECT_EQ(prompter.messages(),
                  QStringList{QStringLiteral("자신의 사용자 정보만 바꿀 수 있습니다.\r"
                                             "다른 사용자의 ID로는 저장할 수 없습니다.")});
        // The refusal is a plain message. A question would give the user a way to agree to the
        // change.
        EXPECT_TRUE(prompter.questions().isEmpty());
        EXPECT_TRUE(passwordIs("boss", "1234"));
        EXPECT_EQ(row("boss").aConfirm, QStringLiteral("Y"));
        EXPECT_TRUE(passwordIs("lee", "9999"));
        EXPECT_TRUE(passwordIs("kim", "abcd"));
        EXPECT_EQ(UserStore(*w.dm).count(), 3) << "no row added";
        EXPECT_EQ(session.loginMode, LoginMode::User);
        EXPECT_EQ(session.currentUserId, QStringLiteral("kim"));
    }
}

// The own row may still be changed, and stays an ordinary user's even when the session's
// kind says otherwise.
TEST_F(AdmiTest, AnOrdinaryUserChangesTheOwnPasswordOnly)
{
    addUsers();
    session.loginMode = LoginMode::User;
    // Set against the login mode on purpose: the login mode has to win, or this save would store
    // "kim" as an administrator.
    session.editKind = QStringLiteral("관리자");
    session.currentUserId = QStringLiteral("kim");
    prompter.answer(true);
    onDialog([&](TAdmiFM &form) {
        fill(form, QStringLiteral("kim"), QStringLiteral("new"), QStringLiteral("new"),
             QStringLiteral("김"));
        form.SaveBtnClick();
    });
    runViewUserInfo(ctx, nullptr);
    EXPECT_TRUE(passwordIs("kim", "new"));
    EXPECT_EQ(row("kim").aConfirm, QStringLiteral("N"));
    EXPECT_EQ(session.loginMode, LoginMode::User);
    EXPECT_TRUE(passwordIs("boss", "1234"));
}

TEST_F(AdmiTest, ViewInfoOfAMissingUserSaysSoAndOpensNothing)
{
    addUsers();
    session.currentUserId = QStringLiteral("ghost");
    // The row is looked up before the dialog is made, so the message is all that the user sees and
    // no dialog is recorded as opened.
    runViewAdministratorInfo(ctx, nullptr);
    EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("사용자ID명 ghost이 존재하지 않습니다.")});
    EXPECT_TRUE(modal.opened().isEmpty());
}

TEST_F(AdmiTest, KeysMoveThroughTheFields)
{
    TAdmiFM form(ctx);
    form.show();
    // The focus checks below need an active window, and the events must be processed before the
    // first key is sent.
    form.activateWindow();
    QApplication::processEvents();
    for (QLineEdit *edit : {form.AdmiEdit, form.PassEdit, form.PassEdit2, form.UserEdit})
        EXPECT_EQ(edit->maxLength(), 20) << edit->objectName().toStdString();

    form.AdmiEdit->setFocus();
    pressKey(form.AdmiEdit, Qt::Key_Up);
    EXPECT_EQ(form.focusWidget(), form.AdmiEdit) << "not above the id";
    pressKey(form.AdmiEdit, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.PassEdit);
    form.PassEdit->setText(QStringLiteral("1234"));
    pressKey(form.PassEdit, Qt::Key_Down);
    EXPECT_EQ(form.focusWidget(), form.PassEdit2);

    // "123" against "1234" in the first field: Return reports the mismatch and holds the focus
    // until the two agree.
    form.PassEdit2->setText(QStringLiteral("123"));
    pressKey(form.PassEdit2, Qt::Key_Return);
    EXPECT_EQ(prompter.messages(),
              QStringList{QStringLiteral("입력한 암호가 일치하지 않습니다. 바르게 입력하세요.")});
    EXPECT_EQ(form.focusWidget(), form.PassEdit2);
    // The trailing space does not count, because the comparison trims both sides; Return now moves
    // on to the name.
    form.PassEdit2->setText(QStringLiteral("1234 "));
    pressKey(form.PassEdit2, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.UserEdit);
    pressKey(form.UserEdit, Qt::Key_Down);
    EXPECT_EQ(form.focusWidget(), form.UserEdit) << "not below the name";
    // A field entered by the arrows keeps its text unselected.
    pressKey(form.UserEdit, Qt::Key_Up);
    // Lets everything queued by the focus change run first, since a selection made late would
    // otherwise be missed.
    QApplication::processEvents();
    EXPECT_EQ(form.focusWidget(), form.PassEdit2);
    EXPECT_FALSE(form.PassEdit2->hasSelectedText());
    pressKey(form.PassEdit2, Qt::Key_Down);
    QApplication::processEvents();
    pressKey(form.UserEdit, Qt::Key_Return);
    // Return on the last field goes on to the save button, where Down stayed in the field. It only
    // moves the focus and does not press the button.
    EXPECT_EQ(form.focusWidget(), form.SaveBtn);
    // The one entry is the mismatch message from the "123" attempt.
    EXPECT_EQ(prompter.all().size(), 1);
    EXPECT_EQ(UserStore(*w.dm).count(), 0) << "keys alone never save";
}

// The three password windows as first shown: no caption is cut off.
TEST_F(AdmiTest, CaptionsOfThePasswordWindowsFit)
{
    addUsers();
    TLogInFM login(ctx);
    TAdmiFM admi(ctx);
    TDelUserFM del(ctx);
    // The list type is spelled out because the three pointers have different types, from which a
    // braced list could not deduce one.
    for (QDialog *form : std::initializer_list<QDialog *>{&login, &admi, &del}) {
        SCOPED_TRACE(form->metaObject()->className());
        form->show();
        // Lets the layout settle so that the widths compared are the final ones.
        QApplication::processEvents();
        for (const QLabel *label : form->findChildren<QLabel *>())
            EXPECT_GE(label->width(), label->minimumSizeHint().width())
                << label->text().toStdString();
        for (const QPushButton *button : form->findChildren<QPushButton *>())
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        for (const QGroupBox *group : form->findChildren<QGroupBox *>())
            EXPECT_GE(group->width(), group->minimumSizeHint().width());
    }
}

}  // namespace
