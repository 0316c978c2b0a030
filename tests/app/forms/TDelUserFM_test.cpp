/*
 * Checks the window that lists and deletes ordinary users, and the command that removes all
 * passwords. SetUp stores one administrator and three ordinary users; each test then acts on the
 * form or runs a command and compares the grid, the table, the recorded prompts and the session.
 * Both ways of deleting ask first, and the failure tests check that a refused deletion leaves the
 * rows in place and no transaction open.
 */
#include "app/forms/TDelUserFM.h"

#include "app/UserStore.h"
#include "app/forms/PasswordCommands.h"
#include "support/ui/WindowTest.h"
#include "support/ui/ReportedFailure.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QString kDeleteQuestion = QStringLiteral("지금 선택한 사용자를 삭제 하시겠습니까?");

// A fresh workplace with the administrator "boss" and the users "kim", "kang" and "lee",
// logged in as the administrator.
class UsersTest : public WindowTest<> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.ready());
        // The administrator is saved between the ordinary users, so the lists below also show that
        // he is left out while the others keep the order kim, kang, lee. The password "h" is only
        // a filler, as no test here verifies a password.
        UserStore users(*w.dm);
        users.save(QStringLiteral("kim"), QStringLiteral("h"), QStringLiteral("김"), false);
        users.save(QStringLiteral("boss"), QStringLiteral("h"), QStringLiteral("사장"), true);
        users.save(QStringLiteral("kang"), QStringLiteral("h"), QStringLiteral("강"), false);
        users.save(QStringLiteral("lee"), QStringLiteral("h"), QStringLiteral("이"), false);
        session.loginMode = LoginMode::Administrator;
    }

    // Reads the ids as displayed; together with storedIds it shows whether the grid and the table
    // agree after a deletion.
    static QStringList gridIds(const TDelUserFM &form)
    {
        QStringList ids;
        for (int r = 0; r < form.UserGrid->rowCount(); ++r)
            ids << form.UserGrid->item(r, 0)->text();
        return ids;
    }

    QStringList storedIds()
    {
        QStringList ids;
        for (const UserRow &r : UserStore(*w.dm).ordinaryUsers())
            ids << r.aId;
        return ids;
    }
};

TEST_F(UsersTest, ListsOrdinaryUsersAndFindsThemByIdPrefix)
{
    TDelUserFM form(ctx);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("사용자 삭제"));
    EXPECT_EQ(form.UserGrid->horizontalHeaderItem(0)->text(), QStringLiteral("사용자 ID"));
    EXPECT_EQ(form.UserGrid->horizontalHeaderItem(1)->text(), QStringLiteral("사용자명"));
    EXPECT_EQ(gridIds(form), (QStringList{"kim", "kang", "lee"}));
    EXPECT_EQ(form.UserGrid->item(1, 1)->text(), QStringLiteral("강"));

    struct Step {
        const char *typed;
        int row;  // current row afterwards
    };
    // The steps build on each other: " ka " moves to kang in row 1, "kx" and "K" find nothing and
    // leave row 1 current, and "kim" then moves back to row 0.
    const Step steps[] = {
        {"l", 2},   {" ka ", 1},  // trimmed
        {"kx", 1},                // no match: stays
        {"K", 1},                 // case as typed
        {"kim", 0},
    };
    for (const Step &s : steps) {
        form.IdEdit->setText(QString::fromUtf8(s.typed));
        form.IdEditChange();
        EXPECT_EQ(form.UserGrid->currentRow(), s.row) << s.typed;
    }
}

TEST_F(UsersTest, DeletesTheSelectedUserAfterYes)
{
    TDelUserFM form(ctx);
    form.show();
    // Row 1 is kang, so a deletion that ignored the selection and took the first row would be
    // noticed.
    form.UserGrid->setCurrentCell(1, 0);

    // The prompter answers No when nothing is queued, so the first click must change nothing.
    form.OkBtnClick();  // No
    EXPECT_EQ(storedIds(), (QStringList{"kim", "kang", "lee"}));

    prompter.answer(true);
    form.OkBtnClick();
    EXPECT_EQ(prompter.captions(), QStringList(2, QStringLiteral("질문")));
    EXPECT_EQ(prompter.questions(), QStringList(2, kDeleteQuestion));
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(storedIds(), (QStringList{"kim", "lee"}));
    EXPECT_EQ(gridIds(form), (QStringList{"kim", "lee"}));
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_TRUE(UserStore(*w.dm).find(QStringLiteral("boss")).has_value());
    EXPECT_EQ(session.loginMode, LoginMode::Administrator);
}

TEST_F(UsersTest, EmptyListCannotDelete)
{
    UserStore(*w.dm).clearAll();
    UserStore(*w.dm).save(QStringLiteral("boss"), QStringLiteral("h"), QStringLiteral("사장"), true);
    TDelUserFM form(ctx);
    form.show();
    EXPECT_EQ(form.UserGrid->rowCount(), 0);
    // The question comes before the check for an empty list, so a Yes is needed to reach the
    // message.
    prompter.answer(true);
    form.OkBtnClick();
    EXPECT_EQ(prompter.all(), (QStringList{kDeleteQuestion,
                                           QStringLiteral("등록된 사용자가 없어서 자료를 삭제 할 "
                                                          "수 없습니다.")}));
    EXPECT_EQ(UserStore(*w.dm).count(), 1);
}

TEST_F(UsersTest, FailedDeleteRollsBackAndRefreshes)
{
    TDelUserFM form(ctx);
    form.show();
    form.UserGrid->setCurrentCell(0, 0);
    // Another program's change under the open list: the table refuses every deletion.
    w.failWhen("NoDelete", "delete", "ZezePass", "locked");
    prompter.answer(true);
    form.OkBtnClick();
    EXPECT_TRUE(reportedFailure(prompter.messages(),
                                "자료를 삭제할 수 없습니다. 최근 화면으로 갱신합니다."));
    // The failed deletion must end its transaction; the grid is then filled from the table again
    // and still shows all three users.
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(gridIds(form), (QStringList{"kim", "kang", "lee"}));
}

TEST_F(UsersTest, ClearPasswordsEmptiesTheTableAfterYes)
{
    runClearPasswords(ctx, nullptr);  // No
    EXPECT_EQ(UserStore(*w.dm).count(), 4);
    EXPECT_EQ(session.loginMode, LoginMode::Administrator);

    prompter.answer(true);
    runClearPasswords(ctx, nullptr);
    EXPECT_EQ(prompter.captions(), QStringList(2, QStringLiteral("질문")));
    EXPECT_EQ(prompter.questions(),
              QStringList(2, QStringLiteral("정말로 모든 암호를 해제 하시겠습니까?")));
    EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("모든 암호를 해제 하였습니다.")});
    EXPECT_EQ(UserStore(*w.dm).count(), 0);
    // Without users there is nobody to log in as, so the session falls back to the mode without
    // passwords.
    EXPECT_EQ(session.loginMode, LoginMode::NoPassword);
}

TEST_F(UsersTest, FailedClearKeepsUsersAndMode)
{
    w.failWhen("NoDelete", "delete", "ZezePass", "locked");
    prompter.answer(true);
    runClearPasswords(ctx, nullptr);
    EXPECT_TRUE(reportedFailure(prompter.messages(),
                                "암호 삭제중 오류가 발생해서 삭제할 수 없습니다. 다시 시도해 보세요."));
    EXPECT_EQ(UserStore(*w.dm).count(), 4);
    // The mode may change only once the rows are gone; here they remain, so the administrator
    // stays logged in.
    EXPECT_EQ(session.loginMode, LoginMode::Administrator);
    EXPECT_FALSE(w.dm->inTransaction());
}

TEST_F(UsersTest, DeleteCommandOpensTheDialog)
{
    runDeleteUsers(ctx, nullptr);
    EXPECT_EQ(modal.opened(), QStringList{QStringLiteral("TDelUserFM")});
}

}  // namespace
