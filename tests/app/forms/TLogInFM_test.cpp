/*
 * Logs users in through the login dialog against a workplace database and checks what each attempt
 * leaves behind: the result, the session, the id in telva.ini and the messages. Some tests script
 * the dialog, so that runLogin opens it and the modal runner hands the form to the script; the
 * others build a TLogInFM and work its fields, keys and buttons directly. Both ways share the
 * fixture's session, prompter and workplace, so what one login stores is what the next login of
 * the same test meets.
 */
#include "app/forms/TLogInFM.h"

#include "app/PasswordHash.h"
#include "app/UserStore.h"
#include "app/forms/PasswordCommands.h"
#include "data/IniFile.h"
#include "support/ui/WindowTest.h"
#include "ui/KeyPress.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kNotRegistered = QStringLiteral("등록된 사용자가 아닙니다.");

// A fresh workplace with the administrator "boss" (hashed "1234") and the user "kim", whose
// password "abcd" is stored in plain text as an older program wrote it.
class LoginTest : public WindowTest<> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp also keeps the test body from running, so w.dm is not
        // dereferenced on a workplace that did not come up.
        ASSERT_TRUE(w.ready());
        UserStore(*w.dm).save(QStringLiteral("boss"), PasswordHash::hash(QStringLiteral("1234")),
                              QStringLiteral("사장"), true);
        UserStore(*w.dm).save(QStringLiteral("kim"), QStringLiteral("abcd"), QStringLiteral("김"),
                              false);
    }

    // Each attempt types an id and a password and presses "확인"; returns the login's result.
    bool loginWith(const QList<QPair<QString, QString>> &attempts)
    {
        // The script holds attempts by reference, so the dialog has to be opened before loginWith
        // returns, as runLogin does below.
        modal.script(QStringLiteral("TLogInFM"), [&](QDialog &d) {
            // The cast is unchecked; it relies on the script being registered under the class name
            // of the dialog it receives.
            auto &form = static_cast<TLogInFM &>(d);
            for (const auto &[id, pass] : attempts) {
                // A dialog that closed too early fails here and names the id that could no longer
                // be typed.
                EXPECT_TRUE(form.isVisible()) << "closed before " << id.toStdString();
                form.AdmiEdit->setText(id);
                form.PassEdit->setText(pass);
                form.OkBtnClick();
            }
            // Hands back the result the clicks left in the form, so the outcome is the form's own
            // decision and not one made up by the script.
            return form.result();
        });
        return runLogin(ctx, nullptr);
    }

    QString userNameInIni() const
    {
        // The default "-" comes back when no name was written, which is how a failed login is told
        // from a successful one.
        return IniFile(w.dir.filePath(QStringLiteral("telva.ini")))
            .readStr(QStringLiteral("SetCompany"), QStringLiteral("UserName"), QStringLiteral("-"));
    }
};

TEST_F(LoginTest, TrimmedIdLogsInAndSetsTheSession)
{
    struct Case {
        QString id;
        QString pass;
        LoginMode mode;
        QString editKind;
    };
    const Case cases[] = {
        {QStringLiteral("  boss "), QStringLiteral("1234"), LoginMode::Administrator,
         QStringLiteral("관리자")},
        {QStringLiteral("kim "), QStringLiteral("abcd"), LoginMode::User, QStringLiteral("사용자")},
    };
    for (const Case &c : cases) {
        // Both cases run on one fixture, so the session is reset; otherwise the mode left by
        // "boss" could hide a login of "kim" that sets nothing.
        session = Session();
        prompter.clear();
        ASSERT_TRUE(loginWith({{c.id, c.pass}})) << c.id.toStdString();
        EXPECT_TRUE(prompter.all().isEmpty());
        EXPECT_EQ(session.loginMode, c.mode);
        EXPECT_EQ(session.editKind, c.editKind);
        // Trimming serves the look-up only: "  boss " finds the user "boss", while the session
        // keeps all seven characters.
        EXPECT_EQ(session.currentUserId, c.id) << "kept as typed";
        // Written as typed; the settings file gives values back without surrounding blanks.
        EXPECT_EQ(userNameInIni(), c.id.trimmed());
    }
}

TEST_F(LoginTest, ThirdFailureEndsTheProgram)
{
    // Unknown id, wrong password, and the right password with a blank (never trimmed).
    EXPECT_FALSE(loginWith({{QStringLiteral("nobody"), QStringLiteral("1234")},
                            {QStringLiteral("boss"), QStringLiteral("4321")},
                            {QStringLiteral("boss"), QStringLiteral("1234 ")}}));
    // The same text three times: the operator is not told whether the id or the password was
    // wrong.
    EXPECT_EQ(prompter.messages(), QStringList(3, kNotRegistered));
    // A failed login leaves no trace, neither in the session nor in the settings file.
    EXPECT_EQ(session.loginMode, LoginMode::NoPassword);
    EXPECT_EQ(userNameInIni(), QStringLiteral("-"));
}

TEST_F(LoginTest, TwoFailuresLeaveTheDialogOpenAndThenALoginSucceeds)
{
    TLogInFM form(ctx);
    form.show();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // attempt() counts from 1 and names the try about to be made: 1 before the first click, 2
        // before the second.
        EXPECT_EQ(form.attempt(), attempt);
        form.AdmiEdit->setText(QStringLiteral("boss"));
        form.PassEdit->setText(QStringLiteral("wrong"));
        form.OkBtnClick();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(prompter.messages().size(), attempt);
    }
    // Only the password is typed again, so the id must have survived the failed click.
    form.PassEdit->setText(QStringLiteral("1234"));
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    // Still the two messages of the failures; a successful login adds none.
    EXPECT_EQ(prompter.messages().size(), 2);
    EXPECT_EQ(session.loginMode, LoginMode::Administrator);
}

TEST_F(LoginTest, PlainEntryIsStoredHashedAndStillLogsIn)
{
    ASSERT_TRUE(loginWith({{QStringLiteral("kim"), QStringLiteral("abcd")}}));
    const QString stored = UserStore(*w.dm).find(QStringLiteral("kim"))->aPass;
    // Only the prefix of the encoded hash is compared, because the salt in it makes the rest
    // unpredictable.
    EXPECT_TRUE(stored.startsWith(QLatin1String("$argon2id$"))) << stored.toStdString();
    // The second login proves that the replaced entry still accepts the same password.
    EXPECT_TRUE(loginWith({{QStringLiteral("kim"), QStringLiteral("abcd")}}));
    EXPECT_TRUE(prompter.all().isEmpty());
}

TEST_F(LoginTest, TheLastAcceptedIdIsOfferedAtTheNextLogin)
{
    {
        TLogInFM form(ctx);
        form.show();
        EXPECT_EQ(form.AdmiEdit->text(), QString()) << "no telva.ini yet";
    }
    ASSERT_TRUE(loginWith({{QStringLiteral("kim"), QStringLiteral("abcd")}}));
    // A newly built form has to offer the id, so it can only come from what the login stored.
    TLogInFM next(ctx);
    next.show();
    EXPECT_EQ(next.AdmiEdit->text(), QStringLiteral("kim"));
    EXPECT_TRUE(next.PassEdit->text().isEmpty());
    EXPECT_EQ(next.PassEdit->echoMode(), QLineEdit::Password);
}

TEST_F(LoginTest, KeysMoveLogInOrEnd)
{
    TLogInFM form(ctx);
    form.show();
    QApplication::processEvents();

    // Enter in the id moves on without typing; Enter in an empty password moves on too.
    form.AdmiEdit->setText(QStringLiteral("boss"));
    form.AdmiEdit->setFocus();
    pressKey(form.AdmiEdit, Qt::Key_Return);
    // The form's own focusWidget() is asked, as it answers even when the window is not the active
    // one.
    EXPECT_EQ(form.focusWidget(), form.PassEdit);
    EXPECT_EQ(form.AdmiEdit->text(), QStringLiteral("boss"));
    pressKey(form.PassEdit, Qt::Key_Up);
    EXPECT_EQ(form.focusWidget(), form.AdmiEdit);
    pressKey(form.AdmiEdit, Qt::Key_Down);
    EXPECT_EQ(form.focusWidget(), form.PassEdit);
    pressKey(form.PassEdit, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.OkBtn);
    EXPECT_TRUE(form.isVisible());
    // No message means that Enter in the empty password was not counted as a failed attempt.
    EXPECT_TRUE(prompter.all().isEmpty());

    // The window manager's close (Alt+F4) and Esc leave it open.
    form.close();
    // QDialog by itself turns both a close request and Escape into reject(), so the form has to
    // hold back both.
    pressKey(form.OkBtn, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    // Enter in the password with both fields filled presses "확인".
    form.PassEdit->setText(QStringLiteral("1234"));
    // The focus was last on OkBtn and has to return to the password before Enter is tried there.
    form.PassEdit->setFocus();
    pressKey(form.PassEdit, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LoginTest, CancelAndCtrlEndEndTheProgram)
{
    for (bool ctrlEnd : {false, true}) {
        TLogInFM form(ctx);
        form.show();
        // A new dialog already has the result Rejected, so Accepted is set first; otherwise the
        // check below would pass even if cancelling set nothing.
        form.setResult(QDialog::Accepted);
        if (ctrlEnd)
            pressKey(form.AdmiEdit, Qt::Key_End, Qt::ControlModifier);
        else
            form.CancelBtnClick();
        EXPECT_FALSE(form.isVisible()) << ctrlEnd;
        EXPECT_EQ(form.result(), QDialog::Rejected) << ctrlEnd;
    }
    EXPECT_EQ(session.loginMode, LoginMode::NoPassword);
}

TEST_F(LoginTest, HasNoCloseButton)
{
    TLogInFM form(ctx);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("사용자 로그인"));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace
