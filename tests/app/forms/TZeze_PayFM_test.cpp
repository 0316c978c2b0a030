/*
 * Drives the main window through its commands, found by object name, and checks the menus, the
 * tool bar, the title and the dialogs that the commands open. Two tables describe where the menu
 * items stand, and several tests walk them. Dialogs and questions go to a scripted modal runner
 * and a scripted prompter, whose records the tests read afterwards. The login state passes through
 * setLoginMode, which writes the session and enables the password items, while the users
 * themselves are rows of ZezePass, so several tests change the table and then watch the session
 * follow.
 */
#include "app/forms/TZeze_PayFM.h"

#include "ui/Session.h"
#include "app/forms/TAdmiFM.h"
#include "reports/forms/TJeungMyeongSerFM.h"
#include "reports/forms/TfrmPrInsu.h"
#include "data/TdmZeze.h"
#include "support/Workplace.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "app/forms/ProgramWindows.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <span>

namespace {

// A fresh workplace without users, and the main window on it (not yet shown).
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.dm);
        // The context refers to the fixture's own session, prompter and modal runner, which is why
        // a test can read session.loginMode after the window has changed it.
        ctx = std::make_unique<WindowContext>(WindowContext{
            *work.dm, prompter, modal, session, work.dir.path() + QStringLiteral("/"), windows});
        window = std::make_unique<TZeze_PayFM>(*ctx);
    }

    // Reaches menu items, separators and tool bar buttons alike. Many tests use the result without
    // a check, so a renamed object has to be renamed here too.
    QAction *cmd(const char *name) const { return window->command(QString::fromUtf8(name)); }
    int userCount() const { return work.count(QStringLiteral("select count(*) from ZezePass")); }

    // Members are destroyed in reverse order: the window goes first, then its context, then the
    // objects both refer to. Keep window last and ctx just before it.
    Workplace work;
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    std::unique_ptr<WindowContext> ctx;
    std::unique_ptr<TZeze_PayFM> window;
};

// One expected menu item. A submenu appears in both roles: "mnPass1" is listed as an item of
// "mnu_kicho" and is also the parent of "mnPass21", so an action and a QMenu both have to answer
// to that name.
struct Entry {
    const char *name;
    // Compared with the whole action text, including the mnemonic as in "(&P)". In Qt texts "&&"
    // stands for one visible ampersand.
    const char *caption;
    const char *parent;  // the menu it stands in; "시스템 관리" for the unnamed menu
};

// Every visible command of the menus, where the operator finds it.
const Entry kVisible[] = {
    {"N42", "사업장 정보", "mnu_kicho"},
    {"N28", "급여관련 사업장 설정", "mnu_kicho"},
    {"mnu_guntae", "근태 설정", "mnu_kicho"},
    {"mnPass1", "암호환경 설정", "mnu_kicho"},
    {"mnPass21", "암호 해제", "mnPass1"},
    {"mnPass22", "암호 설정", "mnPass1"},
    {"mnPass23", "사용자 모드", "mnPass1"},
    {"mnPass231", "정보 보기", "mnPass23"},
    {"mnPass24", "관리자 모드", "mnPass1"},
    {"mnPass241", "정보 보기", "mnPass24"},
    {"mnPass242", "사용자 등록", "mnPass24"},
    {"mnPass243", "사용자 삭제", "mnPass24"},
    {"mnu_part", "부서등록(&P)", "mnu_kicho"},
    {"mnu_grade", "직급등록(&Q)", "mnu_kicho"},
    {"N30", "직종등록", "mnu_kicho"},
    {"N33", "인사코드 등록", "mnu_kicho"},
    {"mnu_pay", "급여항목등록(&S)", "mnu_kicho"},
    {"mnu_payexcept", "급여공제항목등록(&T)", "mnu_kicho"},
    {"N29", "근태사항 입력", "mnu_zeze"},
    {"mnGunTae1", "일반적인 사원", "N29"},
    {"mnGunTae2", "일용직(노무비만)", "N29"},
    {"N32", "근태 조회", "mnu_zeze"},
    {"N31", "가불입력", "mnu_zeze"},
    {"mnu_ZezeRec", "사원 등록", "mnu_zeze"},
    {"N35", "사원 정보 입력", "mnu_zeze"},
    {"N36", "급여항목금액 강제입력", "mnu_zeze"},
    {"mnu_PayRegist", "급여 계산(&U)", "mnu_zeze"},
    {"N2", "급여 관련", "mnu_report"},
    {"N14", "급여 명세표", "N2"},
    {"N12", "급여대장", "N2"},
    {"mnIlYong", "일용 노무비 명세서", "N2"},
    {"N41", "4대보험 납입내역", "N2"},
    {"N38", "국민연금", "N41"},
    {"N39", "고용보험", "N41"},
    {"N40", "건강보험", "N41"},
    {"N1", "인사 관련", "mnu_report"},
    {"N4", "경력 증명서", "N1"},
    {"N5", "재직 증명서", "N1"},
    {"N6", "퇴직 증명서", "N1"},
    {"N7", "근태 신고계", "N1"},
    {"N9", "인사 카드(개인)", "N1"},
    {"N10", "인사 기록부", "N1"},
    {"N11", "사원 주소록", "N1"},
    {"mnData", "데이터 백업 && 복구", "시스템 관리"},
    {"mnDataGumsa", "데이터 검사 && 압축", "시스템 관리"},
    {"mnInit", "데이터 초기화", "시스템 관리"},
};

// Items kept in the table without a command.
const Entry kHidden[] = {
    {"mnu_YearJSan", "연말정산관련 입력(&V)", "mnu_zeze"},
    {"X1", "사업소득자 입력(&X)", "mnu_zeze"},
    {"N21", "퇴직금 계산", "mnu_zeze"},
    {"N13", "급여 은행 이체 명세서", "N2"},
    {"N16", "근로소득원천징수부", "N2"},
    {"N17", "근로소득원천징수 영수증", "N2"},
    {"N24", "원천징수이행사항 신고서", "N2"},
    {"N25", "소득자료 제출집계표(연말정산용)", "N2"},
    {"N26", "소득자료 제출집계표", "N2"},
    {"N27", "사업소득 원천징수 영수증", "N2"},
    {"N19", "퇴직소득원천징수 영수증", "N2"},
    {"N20", "퇴직급 내역서(개인별)", "N2"},
    {"KQ1", "납입서", "N2"},
    {"N22", "납부서", "N2"},
};

// Looks for the object name first and accepts the title only for a menu without an object name, so
// a named menu is never found by its title. Returns the first match, or null when there is none.
QMenu *menuNamed(QMainWindow &w, const QString &key)
{
    for (QMenu *menu : w.findChildren<QMenu *>()) {
        if (menu->objectName() == key || (menu->objectName().isEmpty() && menu->title() == key))
            return menu;
    }
    return nullptr;
}

TEST_F(MainWindowTest, EveryCommandStandsInItsMenuWithItsCaption)
{
    // Spans let one loop walk two arrays of different length.
    for (std::span<const Entry> table : {std::span<const Entry>(kVisible), std::span<const Entry>(kHidden)}) {
        for (const Entry &e : table) {
            SCOPED_TRACE(e.name);
            QAction *action = cmd(e.name);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->text(), QString::fromUtf8(e.caption));
            QMenu *parent = menuNamed(*window, QString::fromUtf8(e.parent));
            ASSERT_NE(parent, nullptr);
            // Looks for the action object itself, not for its caption, since captions repeat:
            // "mnPass231" and "mnPass241" both read "정보 보기" but stand in different submenus.
            EXPECT_TRUE(parent->actions().contains(action));
        }
    }
}

TEST_F(MainWindowTest, MenuBarHoldsFourMenusAndTheHiddenHelpMenu)
{
    QStringList titles;
    QStringList visible;
    for (QAction *a : window->menuBar()->actions()) {
        titles << a->text();
        if (a->isVisible())
            visible << a->text();
    }
    // List equality covers the order as well, so the hidden help menu has to stay last in the bar.
    EXPECT_EQ(titles, (QStringList{"기초정보(&W)", "인사/급여(&X)", "보고서(&Y)", "시스템 관리",
                                   "도움말(&H)"}));
    EXPECT_EQ(visible,
              (QStringList{"기초정보(&W)", "인사/급여(&X)", "보고서(&Y)", "시스템 관리"}));
    EXPECT_EQ(window->findChild<QMenu *>(QStringLiteral("mnu_help"))->actions().size(), 0);
}

TEST_F(MainWindowTest, HiddenItemsAreHiddenAndDisabled)
{
    for (const Entry &e : kHidden) {
        SCOPED_TRACE(e.name);
        EXPECT_FALSE(cmd(e.name)->isVisible());
        EXPECT_FALSE(cmd(e.name)->isEnabled());
    }
    // Only visibility is checked here, because some of these items are disabled depending on the
    // login mode. A QAction's isVisible() is its own flag, so it holds although the window was
    // never shown.
    for (const Entry &e : kVisible) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(cmd(e.name)->isVisible());
    }
}

TEST_F(MainWindowTest, SeparatorsStandWhereTheyAre)
{
    // The separator comes directly after the item in "after" and directly before the one in
    // "before". For "N34" that means "N36" above it and "mnu_PayRegist" below it.
    struct Sep {
        const char *name;
        const char *after;
        const char *before;
    };
    const Sep cases[] = {
        {"N34", "N36", "mnu_PayRegist"},
        {"N3", "N2", "N1"},
        {"N8", "N7", "N9"},
        {"mn", "mnDataGumsa", "mnInit"},
        {"N15", "N13", "N16"},
    };
    for (const Sep &c : cases) {
        SCOPED_TRACE(c.name);
        QAction *sep = cmd(c.name);
        ASSERT_NE(sep, nullptr);
        EXPECT_TRUE(sep->isSeparator());
        // The owning menu is found through the action's parent, so a separator has to be created
        // as a child of its menu.
        auto *menu = qobject_cast<QMenu *>(sep->parent());
        ASSERT_NE(menu, nullptr);
        const QList<QAction *> list = menu->actions();
        const qsizetype at = list.indexOf(sep);
        // indexOf gives -1 for a separator that is not in the list. This check and the next keep
        // both neighbours in range, so a separator at either end of a menu fails here instead of
        // being read past the list.
        ASSERT_GT(at, 0);
        ASSERT_LT(at + 1, list.size());
        EXPECT_EQ(list.at(at - 1), cmd(c.after));
        EXPECT_EQ(list.at(at + 1), cmd(c.before));
    }
}

TEST_F(MainWindowTest, PasswordItemsFollowTheLoginMode)
{
    struct Case {
        LoginMode mode;
        // Expected enabled state of the four password items. Without a password only "mnPass22" is
        // on, for a user only "mnPass23", and for the administrator "mnPass21" together with
        // "mnPass24".
        bool pass21, pass22, pass23, pass24;
    };
    const Case cases[] = {
        {LoginMode::NoPassword, false, true, false, false},
        {LoginMode::User, false, false, true, false},
        {LoginMode::Administrator, true, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        // One window goes through all the modes in turn, so each step also proves that the items
        // of the mode before were switched off again.
        window->setLoginMode(c.mode);
        EXPECT_EQ(session.loginMode, c.mode);
        EXPECT_EQ(cmd("mnPass21")->isEnabled(), c.pass21);
        EXPECT_EQ(cmd("mnPass22")->isEnabled(), c.pass22);
        EXPECT_EQ(cmd("mnPass23")->isEnabled(), c.pass23);
        EXPECT_EQ(cmd("mnPass24")->isEnabled(), c.pass24);
    }
}

TEST_F(MainWindowTest, AdministratorCommandsRefuseEveryoneElse)
{
    struct Answer {
        const char *item;
        const char *refusal;
    };
    const Answer cases[] = {
        {"mnData", "관리자로 로그인 하십시요.\r관리자 권한으로만 실행할 수 있습니다."},
        {"mnInit", "관리자 모드로 로그온 하세요."},
    };
    for (const Answer &c : cases) {
        for (LoginMode mode : {LoginMode::NoPassword, LoginMode::User}) {
            SCOPED_TRACE(std::string(c.item) + " mode " + std::to_string(int(mode)));
            prompter.clear();
            window->setLoginMode(mode);
            // The item stays enabled for everyone; the refusal comes when the command runs, not
            // from a greyed entry.
            ASSERT_TRUE(cmd(c.item)->isEnabled());
            cmd(c.item)->trigger();
            EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8(c.refusal)});
            // Nothing clears the modal runner between rounds, so the list stays empty only if no
            // refused command so far has opened a dialog.
            EXPECT_TRUE(modal.opened().isEmpty());
        }
    }
    // The administrator gets the backup window; the check window is open to everyone.
    window->setLoginMode(LoginMode::Administrator);
    cmd("mnData")->trigger();
    // The mode is set anew because the return from the backup window takes it from the user table,
    // which is empty in this test.
    window->setLoginMode(LoginMode::User);
    cmd("mnDataGumsa")->trigger();
    EXPECT_EQ(modal.opened(), (QStringList{"TBackupFM", "TfrmPack"}));
    // The database connection has to be open once both windows have returned.
    EXPECT_TRUE(work.dm->isOpen());
}

// After the backup window the password items follow the users the database now holds.
TEST_F(MainWindowTest, BackupWindowReturnSetsThePasswordItemsFromTheUsers)
{
    // A single user row is enough to keep the administrator mode when the backup window returns.
    work.exec("insert into ZezePass (aId, aPass, aConfirm, Name) values ('boss', 'x', 'Y', '관리')");
    window->setLoginMode(LoginMode::Administrator);
    cmd("mnData")->trigger();
    EXPECT_EQ(session.loginMode, LoginMode::Administrator);
    work.exec("delete from ZezePass");
    // Deleting the rows directly does not touch the session, so the command still runs as
    // administrator. Only the return from the window finds the table empty and sets NoPassword.
    cmd("mnData")->trigger();
    EXPECT_EQ(session.loginMode, LoginMode::NoPassword);
    EXPECT_TRUE(cmd("mnPass22")->isEnabled());
}

TEST_F(MainWindowTest, InitialisationAsksWithNoAsDefaultAndEndsWithoutLogin)
{
    work.exec("insert into ZezePass (aId, aPass, aConfirm, Name) values ('boss', 'x', 'Y', '관리')");
    work.exec("insert into Dept values ('01', '총무부')");
    window->setLoginMode(LoginMode::Administrator);
    // The answer has to be set before the command is triggered, since the question is asked and
    // answered within trigger().
    prompter.answer(false);
    cmd("mnInit")->trigger();
    EXPECT_EQ(prompter.captions(), QStringList{"데이터 초기화"});
    EXPECT_EQ(prompter.questions(),
              QStringList{"데이터 내용을 모두 지웁니다. 삭제후에는 복구할 수 없습니다.\r그래도 삭제하시겠습니까?"});
    EXPECT_TRUE(prompter.messages().isEmpty());
    // After No the user row is still there and no message was shown, so the answer is taken before
    // anything is deleted.
    EXPECT_EQ(userCount(), 1);

    prompter.clear();
    prompter.answer(true);
    // The refused first round left the administrator mode in place; without it this second try
    // would be turned away before the question.
    cmd("mnInit")->trigger();
    EXPECT_EQ(prompter.messages(), QStringList{"데이터가 초기화 되었습니다."});
    EXPECT_EQ(userCount(), 0);
    // With the users gone the session drops to NoPassword, a mode in which this same command is
    // refused.
    EXPECT_EQ(session.loginMode, LoginMode::NoPassword);
    EXPECT_TRUE(work.dm->caches().DeptCache.names().isEmpty());
}

TEST_F(MainWindowTest, CaptionCarriesTheTradeNameReadOnce)
{
    // Before the first show the title holds the bare program name; the version and the trade name
    // come with the show.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("인사/급여"));
    // An update without an insert: it relies on the workplace already having a row in Com.
    work.dm->qryExec(QStringLiteral("update Com set \"상호\" = ?"), {QStringLiteral("푸른솔 상사")});
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("인사/급여(ver i245_D16)    푸른솔 상사"));

    // The name changes in the table while the window exists. Hiding and showing must not read it
    // again, so the title keeps the first name.
    work.dm->qryExec(QStringLiteral("update Com set \"상호\" = ?"), {QStringLiteral("다른 상호")});
    window->hide();
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("인사/급여(ver i245_D16)    푸른솔 상사"));
}

TEST_F(MainWindowTest, TitlePictureIsCentredAndItsAbsenceLeavesThePlainArea)
{
    // A new program folder comes with a title picture; this test brings its own.
    QFile::remove(work.dir.filePath(QStringLiteral("NOMATITLE.gif")));
    window->resize(800, 600);
    window->show();
    QWidget *area = window->centralWidget();
    // grab() paints the widget into an image, so the test can compare single pixels of what would
    // be on the screen.
    const QImage plain = area->grab().toImage();
    // Without a picture the centre has the same colour as the corner; this colour is the reference
    // for the checks around the picture later on.
    const QRgb background = plain.pixel(area->width() / 2, area->height() / 2);
    EXPECT_EQ(plain.pixel(2, 2), background);

    // The picture is read by its content, so a PNG under the name serves.
    QImage picture(40, 20, QImage::Format_RGB32);
    // One solid colour makes every pixel of the picture the same, so the corners alone show where
    // it begins and ends.
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(work.dir.filePath(QStringLiteral("NOMATITLE.gif")), "PNG"));
    // The window was already shown when the file was saved, so the picture has to be picked up by
    // a later painting, not only at the start.
    const QImage shown = area->grab().toImage();
    // In an area 800 wide this gives 380, so the 40 pixels of the picture cover columns 380 to
    // 419. An odd remainder is cut off by the integer division.
    const int left = (area->width() - 40) / 2;
    const int top = (area->height() - 20) / 2;
    EXPECT_EQ(shown.pixel(left, top), qRgb(255, 0, 0));
    // With a size of 40 by 20 the last pixel lies at +39 and +19; column +40 is already
    // background.
    EXPECT_EQ(shown.pixel(left + 39, top + 19), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(left - 1, top), background);
    EXPECT_EQ(shown.pixel(left + 40, top + 19), background);
    EXPECT_EQ(shown.pixel(left, top - 1), background);
    // A missing picture and one in another format than its name suggests both pass without a
    // message.
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(MainWindowTest, ToolBarButtonsRunTheirItemsAndTheLastCloses)
{
    auto *bar = window->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    QStringList names, captions;
    for (QAction *a : bar->actions()) {
        names << a->objectName();
        captions << a->text();
    }
    // The buttons are compared in bar order, which does not follow the numbers in their names:
    // "ColorButton3" stands second.
    EXPECT_EQ(names, (QStringList{"ColorButton1", "ColorButton3", "ColorButton2", "ColorButton6",
                                  "ColorButton4"}));
    EXPECT_EQ(captions,
              (QStringList{"사원 등록", "가불 입력", "급여 계산", "급여 명세표", "종  료"}));
    const std::pair<const char *, const char *> follows[] = {
        {"ColorButton1", "mnu_ZezeRec"},
        {"ColorButton3", "N31"},
        {"ColorButton2", "mnu_PayRegist"},
        {"ColorButton6", "N14"},
    };
    for (const auto &[button, item] : follows) {
        SCOPED_TRACE(button);
        // A button must be enabled exactly when its menu item is, so the two cannot offer
        // different things to the operator.
        EXPECT_EQ(cmd(button)->isEnabled(), cmd(item)->isEnabled());
        // Searches for the button widget, not the action. Qt does not name the buttons it creates
        // for a tool bar, so the window has to give them their action's name.
        EXPECT_NE(bar->findChild<QToolButton *>(QString::fromUtf8(button)), nullptr);
    }

    // The window has to be visible first, or the check after the trigger would pass without
    // anything having closed.
    window->show();
    ASSERT_TRUE(window->isVisible());
    cmd("ColorButton4")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, CommandsOpenTheirWindowsAnewEachTime)
{
    struct Case {
        const char *item;
        // The mode under which the item is enabled: "mnPass22" needs NoPassword, while "mnPass242"
        // and "mnPass243" need the administrator.
        LoginMode mode;
        const char *window;
    };
    const Case cases[] = {
        {"mnu_part", LoginMode::NoPassword, "TPartFM"},
        {"mnu_grade", LoginMode::NoPassword, "TDegreeFM"},
        {"N33", LoginMode::NoPassword, "TfrmSaCode"},
        {"N42", LoginMode::NoPassword, "TfrmUser"},
        {"N28", LoginMode::NoPassword, "TfrmCom"},
        {"mnu_guntae", LoginMode::NoPassword, "TfrmGunTae"},
        {"N30", LoginMode::NoPassword, "TfrmJikJong"},
        {"mnu_pay", LoginMode::NoPassword, "TPay_itemFM"},
        {"mnu_payexcept", LoginMode::NoPassword, "TPayExpFM"},
        {"mnGunTae1", LoginMode::NoPassword, "TfrmGunTaeIn"},
        {"mnGunTae2", LoginMode::NoPassword, "TfrmGunTaeIn2"},
        {"mnIlYong", LoginMode::NoPassword, "Tfrmilyong"},
        {"N32", LoginMode::NoPassword, "TfrmGTShow"},
        {"N31", LoginMode::NoPassword, "TfrmGabul"},
        {"N35", LoginMode::NoPassword, "TfrmSaInfo"},
        {"N36", LoginMode::NoPassword, "TfrmForceSudang"},
        {"mnu_PayRegist", LoginMode::NoPassword, "TfrmCalcPay"},
        {"mnu_ZezeRec", LoginMode::NoPassword, "TEmployeeFM"},
        {"N14", LoginMode::NoPassword, "TKeubYeoFM"},
        {"N12", LoginMode::NoPassword, "TImKeumFM"},
        {"N7", LoginMode::NoPassword, "TKeunTaeFM"},
        {"N11", LoginMode::NoPassword, "TSaWonJuSoFM"},
        {"N9", LoginMode::NoPassword, "TZeZeCardFM"},
        {"N10", LoginMode::NoPassword, "TZeZeKiRokFM"},
        {"N38", LoginMode::NoPassword, "TfrmPrInsu"},
        {"N39", LoginMode::NoPassword, "TfrmPrInsu"},
        {"N40", LoginMode::NoPassword, "TfrmPrInsu"},
        {"N4", LoginMode::NoPassword, "TJeungMyeongSerFM"},
        {"N5", LoginMode::NoPassword, "TJeungMyeongSerFM"},
        {"N6", LoginMode::NoPassword, "TJeungMyeongSerFM"},
        {"mnPass22", LoginMode::NoPassword, "TAdmiFM"},
        {"mnPass242", LoginMode::Administrator, "TAdmiFM"},
        {"mnPass243", LoginMode::Administrator, "TDelUserFM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        window->setLoginMode(c.mode);
        // Counts dialogs that arrive with the mark of an earlier opening. The script below marks
        // each one it sees, so an object used twice would be counted at its second opening.
        int stale = 0;
        modal.script(QString::fromUtf8(c.window), [&stale](QDialog &d) {
            // A window kept from the last command would still carry the mark.
            if (d.property("zezeOpenedBefore").isValid())
                ++stale;
            d.setProperty("zezeOpenedBefore", true);
            // Rejected closes the dialog as if cancelled, so the command has nothing to carry out
            // afterwards.
            return int(QDialog::Rejected);
        });
        // The list of opened windows grows over all rows of the table; this index marks where the
        // two openings of the current row begin.
        const qsizetype before = modal.opened().size();
        ASSERT_TRUE(cmd(c.item)->isEnabled());
        cmd(c.item)->trigger();
        cmd(c.item)->trigger();
        EXPECT_EQ(modal.opened().mid(before),
                  (QStringList{QString::fromUtf8(c.window), QString::fromUtf8(c.window)}));
        EXPECT_EQ(stale, 0);
        // After the command no dialog may remain as a child of the window; otherwise every use
        // would leave one more behind until the window is destroyed.
        EXPECT_TRUE(window->findChildren<QDialog *>().isEmpty());
    }
}

TEST_F(MainWindowTest, InsuranceStatementCommandsNameTheirInsurance)
{
    QStringList captions;
    // The three commands open the same window class, so its name cannot tell them apart. The
    // script notes the title and the number in lbl1 instead: "N38" gives 1, "N39" gives 2 and
    // "N40" gives 3.
    modal.script(QStringLiteral("TfrmPrInsu"), [&captions](QDialog &d) {
        captions << d.windowTitle() + "/" + static_cast<TfrmPrInsu &>(d).lbl1->text();
        return int(QDialog::Rejected);
    });
    for (const char *item : {"N38", "N39", "N40"})
        cmd(item)->trigger();
    EXPECT_EQ(captions, (QStringList{"국민연금 보험료 납입내역/1", "고용보험 보험료 납입내역/2",
                                     "건강보험 보험료 납입내역/3"}));
}

TEST_F(MainWindowTest, CertificateCommandsNameTheirKind)
{
    QStringList captions;
    // Again one class serves three commands. The title and the word for kind() are noted together,
    // so a window with the right title but the wrong kind is caught as well.
    modal.script(QStringLiteral("TJeungMyeongSerFM"), [&captions](QDialog &d) {
        captions << d.windowTitle() + "/"
                        + certificateWord(static_cast<TJeungMyeongSerFM &>(d).kind());
        return int(QDialog::Rejected);
    });
    for (const char *item : {"N4", "N5", "N6"})
        cmd(item)->trigger();
    EXPECT_EQ(captions, (QStringList{"경력 증명서 발급/경 력", "재직 증명서 발급/재 직",
                                     "퇴직 증명서 발급/퇴 직"}));
}

TEST_F(MainWindowTest, PasswordItemsFollowWhatThePasswordDialogDid)
{
    window->setLoginMode(LoginMode::NoPassword);
    // The script fills in and saves the form while the dialog is open, so the user is already
    // stored when the command goes on and sets the password items.
    modal.script(QStringLiteral("TAdmiFM"), [](QDialog &d) {
        auto &form = static_cast<TAdmiFM &>(d);
        form.AdmiEdit->setText(QStringLiteral("boss"));
        form.PassEdit->setText(QStringLiteral("1234"));
        form.PassEdit2->setText(QStringLiteral("1234"));
        form.UserEdit->setText(QStringLiteral("사장"));
        form.SaveBtnClick();
        return int(QDialog::Accepted);
    });
    cmd("mnPass22")->trigger();
    EXPECT_EQ(userCount(), 1);
    // One saved user turns the session from NoPassword to Administrator, and the items change
    // over: "mnPass22" goes off, "mnPass21" and "mnPass24" come on.
    EXPECT_EQ(session.loginMode, LoginMode::Administrator);
    EXPECT_TRUE(cmd("mnPass21")->isEnabled());
    EXPECT_FALSE(cmd("mnPass22")->isEnabled());
    EXPECT_TRUE(cmd("mnPass24")->isEnabled());
}

TEST_F(MainWindowTest, ReleasingEveryPasswordEmptiesTheUserTable)
{
    work.dm->qryExec(QStringLiteral("insert into ZezePass (aId, aPass, aConfirm, Name) "
                               "values (?, ?, ?, ?)"),
                {QStringLiteral("boss"), QStringLiteral("x"), QStringLiteral("Y"),
                 QStringLiteral("사장")});
    // "mnPass21" is enabled for the administrator only, so without this the triggers below would
    // do nothing.
    window->setLoginMode(LoginMode::Administrator);

    cmd("mnPass21")->trigger();  // answered No
    EXPECT_EQ(prompter.questions(), QStringList{"정말로 모든 암호를 해제 하시겠습니까?"});
    EXPECT_EQ(prompter.captions(), QStringList{"질문"});
    // After No the user row and the mode both stay as they were.
    EXPECT_EQ(userCount(), 1);
    EXPECT_EQ(session.loginMode, LoginMode::Administrator);

    prompter.clear();
    prompter.answer(true);
    cmd("mnPass21")->trigger();
    EXPECT_EQ(userCount(), 0);
    EXPECT_EQ(prompter.messages(), QStringList{"모든 암호를 해제 하였습니다."});
    // The window returns to the state of a workplace without users, in which a first password can
    // be set again.
    EXPECT_EQ(session.loginMode, LoginMode::NoPassword);
    EXPECT_TRUE(cmd("mnPass22")->isEnabled());
    EXPECT_FALSE(cmd("mnPass21")->isEnabled());
}

}  // namespace
