/*
 * Drives the password dialog as an ordinary user reaches it through the view-info command, and
 * checks that one visit can hold several saves. SetUp stores an administrator and an ordinary user
 * and hands the session to the latter. The test queues the answers and the dialog script first and
 * calls the command last, because the script runs inside that call. Results are read back from the
 * user table as well as from the form.
 */
#include "app/forms/TAdmiFM.h"

#include "app/PasswordHash.h"
#include "app/UserStore.h"
#include "app/forms/PasswordCommands.h"
#include "support/ui/WindowTest.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kCloseQuestion = QStringLiteral("사용자를 저장하였습니다.\r화면을 닫을까요?");

class OwnUserInfoTest : public WindowTest<> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.ready());
        UserStore(*w.dm).save(QStringLiteral("boss"), PasswordHash::hash(QStringLiteral("1234")),
                              QStringLiteral("사장"), true);
        UserStore(*w.dm).save(QStringLiteral("kim"), PasswordHash::hash(QStringLiteral("abcd")),
                              QStringLiteral("김"), false);
        session.loginMode = LoginMode::User;
        session.editKind = QStringLiteral("사용자");
        session.currentUserId = QStringLiteral("kim");
    }

    // Verifies against the stored hash, since the table does not hold the plain password. value()
    // throws when the id has no row, so a missing user fails the test instead of passing for a
    // wrong password.
    bool passwordIs(const char *id, const char *pass)
    {
        return PasswordHash::verify(QString::fromUtf8(pass),
                                    UserStore(*w.dm).find(QString::fromUtf8(id)).value().aPass);
    }
};

// An ordinary user's own "정보 보기": after a save and 아니오 to closing, the own entry stays
// shown and can be saved again, as often as wanted; nobody else's row is touched.
TEST_F(OwnUserInfoTest, NoToClosingLeavesTheOwnEntryReadyForAnotherSave)
{
    prompter.answer(false);  // the first save: 아니오 to closing
    prompter.answer(false);  // the second: 아니오 again
    prompter.answer(true);   // the third: 예
    // Neither Accepted nor Rejected has the value -1, so a script that never ran cannot look like
    // a closed dialog.
    int result = -1;
    modal.script(QStringLiteral("TAdmiFM"), [&](QDialog &d) {
        auto &form = static_cast<TAdmiFM &>(d);
        form.PassEdit->setText(QStringLiteral("new1"));
        form.PassEdit2->setText(QStringLiteral("new1"));
        form.SaveBtnClick();
        EXPECT_TRUE(passwordIs("kim", "new1"));

        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.AdmiEdit->text(), QStringLiteral("kim")) << "the own id stays";
        EXPECT_TRUE(form.AdmiEdit->isReadOnly());
        EXPECT_EQ(form.UserEdit->text(), QStringLiteral("김"));
        EXPECT_TRUE(form.PassEdit->text().isEmpty() && form.PassEdit2->text().isEmpty());
        EXPECT_TRUE(form.GroupBox1->isEnabled() && form.SaveBtn->isEnabled());
        EXPECT_EQ(form.focusWidget(), form.PassEdit);

        // The name alone, the password fields left empty: the password just saved stays.
        form.UserEdit->setText(QStringLiteral("김영희"));
        form.SaveBtnClick();
        EXPECT_TRUE(passwordIs("kim", "new1"));
        EXPECT_EQ(UserStore(*w.dm).find(QStringLiteral("kim"))->Name, QStringLiteral("김영희"));
        EXPECT_EQ(form.AdmiEdit->text(), QStringLiteral("kim"));

        form.PassEdit->setText(QStringLiteral("new2"));
        form.PassEdit2->setText(QStringLiteral("new2"));
        form.SaveBtnClick();
        // The third answer was 예, so this save has closed the form; the result is taken here
        // because the dialog is out of reach once the command returns.
        result = form.result();
        return form.result();
    });
    runViewUserInfo(ctx, nullptr);

    // One closing question for each of the three saves, and no other message in between.
    EXPECT_EQ(prompter.questions(), QStringList(3, kCloseQuestion));
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join('|').toStdString();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(passwordIs("kim", "new2"));
    EXPECT_TRUE(passwordIs("boss", "1234"));
    EXPECT_EQ(UserStore(*w.dm).count(), 2);
    EXPECT_EQ(session.loginMode, LoginMode::User);
}

}  // namespace
