/*
 * Builds the main window from two tables, one for the menus and one for the tool bar, and turns
 * each command into a window that runs modally and is then destroyed. Actions are found again by
 * object name, so the menus must exist before the tool bar is built or the login mode is applied.
 * The login mode lives in ctx_.session, and setLoginMode keeps the password entries in step with
 * it. After the backup and pack windows databaseBack checks that the connection has returned, and
 * closes the program's main window if it has not.
 */
#include "app/forms/TZeze_PayFM.h"

#include "app/Startup.h"
#include "app/forms/PasswordCommands.h"
#include "app/forms/TBackupFM.h"
#include "app/forms/TfrmPack.h"
#include "datacare/DataInitialisation.h"
#include "attendance/forms/TfrmGTShow.h"
#include "attendance/forms/TfrmGunTae.h"
#include "attendance/forms/TfrmGunTaeIn.h"
#include "codes/forms/TfrmCom.h"
#include "codes/forms/TfrmUser.h"
#include "dailywork/forms/TfrmGunTaeIn2.h"
#include "dailywork/forms/Tfrmilyong.h"
#include "payroll/forms/TPayExpFM.h"
#include "payroll/forms/TPay_itemFM.h"
#include "payroll/forms/TfrmCalcPay.h"
#include "payroll/forms/TfrmForceSudang.h"
#include "payroll/forms/TfrmGabul.h"
#include "payroll/forms/TfrmJikJong.h"
#include "personnel/forms/TEmployeeFM.h"
#include "reports/forms/TImKeumFM.h"
#include "reports/forms/TKeunTaeFM.h"
#include "reports/forms/TSaWonJuSoFM.h"
#include "reports/forms/TZeZeCardFM.h"
#include "reports/forms/TZeZeKiRokFM.h"
#include "reports/forms/TKeubYeoFM.h"
#include "reports/forms/TJeungMyeongSerFM.h"
#include "reports/forms/TfrmPrInsu.h"
#include "personnel/forms/TfrmSaInfo.h"
#include "codes/forms/TDegreeFM.h"
#include "codes/forms/TPartFM.h"
#include "codes/forms/TfrmSaCode.h"
#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "ui/ImageFile.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <map>
#include <memory>

namespace {

const QString kCaption = QStringLiteral("인사/급여");
const QString kVersion = QStringLiteral("(ver i245_D16)    ");

// The client area: the title picture beside the program, centred; without it, plain.
class TitleArea : public QWidget {
public:
    // QDir::filePath adds a separator only where one is lacking, so programFolder may come with or
    // without it at the end.
    TitleArea(QString programFolder, QWidget *parent)
        : QWidget(parent), path_(QDir(programFolder).filePath(QStringLiteral("NOMATITLE.gif")))
    {
        setObjectName(QStringLiteral("Panel1"));
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Read at each paint, as the picture beside the program may be replaced while it runs.
        const QImage picture = readImageFile(path_);
        // A missing or unreadable picture is no error: the background filled by autoFillBackground
        // remains.
        if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
            return;
        QPainter p(this);
        // The picture is drawn unscaled. An area 1024 wide with a picture 800 wide starts it at x
        // = 112; a picture 1200 wide starts at -88 and loses the same amount on both sides.
        p.drawImage(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2),
                    picture);
    }

private:
    QString path_;
};

}  // namespace

// One line of the command table. A row with a parent of "" is a menu of the menu bar; an unnamed
// menu is known to its rows by its caption.
struct TZeze_PayFM::MenuRow {
    // A Menu row can be named as parent by later rows. A Hidden row still becomes an action that
    // can be found by name, but no handler is connected to it.
    enum Kind { Menu, Item, Separator, Hidden };
    const char *name;
    const char *caption;
    const char *parent;
    Kind kind;
    void (TZeze_PayFM::*click)() = nullptr;  // none: its window is not there yet; disabled
};

// Goes through the table once, from top to bottom, so row order is also the order on screen. A
// menu must stand above the rows that name it as parent: menus.at throws std::out_of_range for a
// name not yet entered.
void TZeze_PayFM::buildMenus()
{
    using R = MenuRow;
    // Rows without a handler rely on the nullptr default of the last field. In the captions "&W"
    // marks W as the shortcut letter, while "&&" shows a single ampersand.
    static const MenuRow rows[] = {
        {"mnu_kicho", "기초정보(&W)", "", R::Menu},
        {"N42", "사업장 정보", "mnu_kicho", R::Item, &TZeze_PayFM::N42Click},
        {"N28", "급여관련 사업장 설정", "mnu_kicho", R::Item, &TZeze_PayFM::N28Click},
        {"mnu_guntae", "근태 설정", "mnu_kicho", R::Item, &TZeze_PayFM::mnu_guntaeClick},
        {"mnPass1", "암호환경 설정", "mnu_kicho", R::Menu},
        {"mnPass21", "암호 해제", "mnPass1", R::Item, &TZeze_PayFM::mnPass21Click},
        {"mnPass22", "암호 설정", "mnPass1", R::Item, &TZeze_PayFM::mnPass22Click},
        {"mnPass23", "사용자 모드", "mnPass1", R::Menu},
        {"mnPass231", "정보 보기", "mnPass23", R::Item, &TZeze_PayFM::mnPass231Click},
        {"mnPass24", "관리자 모드", "mnPass1", R::Menu},
        {"mnPass241", "정보 보기", "mnPass24", R::Item, &TZeze_PayFM::mnPass241Click},
        {"mnPass242", "사용자 등록", "mnPass24", R::Item, &TZeze_PayFM::mnPass242Click},
        {"mnPass243", "사용자 삭제", "mnPass24", R::Item, &TZeze_PayFM::mnPass243Click},
        {"", "", "mnu_kicho", R::Separator},
        {"mnu_part", "부서등록(&P)", "mnu_kicho", R::Item, &TZeze_PayFM::mnu_partClick},
        {"mnu_grade", "직급등록(&Q)", "mnu_kicho", R::Item, &TZeze_PayFM::mnu_gradeClick},
        {"N30", "직종등록", "mnu_kicho", R::Item, &TZeze_PayFM::N30Click},
        {"N33", "인사코드 등록", "mnu_kicho", R::Item, &TZeze_PayFM::N33Click},
        {"mnu_pay", "급여항목등록(&S)", "mnu_kicho", R::Item, &TZeze_PayFM::mnu_payClick},
        {"mnu_payexcept", "급여공제항목등록(&T)", "mnu_kicho", R::Item, &TZeze_PayFM::mnu_payexceptClick},

        {"mnu_zeze", "인사/급여(&X)", "", R::Menu},
        {"N29", "근태사항 입력", "mnu_zeze", R::Menu},
        {"mnGunTae1", "일반적인 사원", "N29", R::Item, &TZeze_PayFM::mnGunTae1Click},
        {"mnGunTae2", "일용직(노무비만)", "N29", R::Item, &TZeze_PayFM::mnGunTae2Click},
        {"N32", "근태 조회", "mnu_zeze", R::Item, &TZeze_PayFM::N32Click},
        {"N31", "가불입력", "mnu_zeze", R::Item, &TZeze_PayFM::N31Click},
        {"mnu_ZezeRec", "사원 등록", "mnu_zeze", R::Item, &TZeze_PayFM::mnu_ZezeRecClick},
        {"N35", "사원 정보 입력", "mnu_zeze", R::Item, &TZeze_PayFM::N35Click},
        {"N36", "급여항목금액 강제입력", "mnu_zeze", R::Item, &TZeze_PayFM::N36Click},
        {"N34", "", "mnu_zeze", R::Separator},
        {"mnu_PayRegist", "급여 계산(&U)", "mnu_zeze", R::Item, &TZeze_PayFM::mnu_PayRegistClick},
        {"mnu_YearJSan", "연말정산관련 입력(&V)", "mnu_zeze", R::Hidden},
        {"X1", "사업소득자 입력(&X)", "mnu_zeze", R::Hidden},
        {"N21", "퇴직금 계산", "mnu_zeze", R::Hidden},

        {"mnu_report", "보고서(&Y)", "", R::Menu},
        {"N2", "급여 관련", "mnu_report", R::Menu},
        {"N14", "급여 명세표", "N2", R::Item, &TZeze_PayFM::N14Click},
        {"N12", "급여대장", "N2", R::Item, &TZeze_PayFM::N12Click},
        {"mnIlYong", "일용 노무비 명세서", "N2", R::Item, &TZeze_PayFM::mnIlYongClick},
        {"N41", "4대보험 납입내역", "N2", R::Menu},
        {"N38", "국민연금", "N41", R::Item, &TZeze_PayFM::N38Click},
        {"N39", "고용보험", "N41", R::Item, &TZeze_PayFM::N39Click},
        {"N40", "건강보험", "N41", R::Item, &TZeze_PayFM::N40Click},
        {"", "", "N2", R::Separator},
        {"N13", "급여 은행 이체 명세서", "N2", R::Hidden},
        {"N15", "", "N2", R::Separator},
        {"N16", "근로소득원천징수부", "N2", R::Hidden},
        {"N17", "근로소득원천징수 영수증", "N2", R::Hidden},
        {"N24", "원천징수이행사항 신고서", "N2", R::Hidden},
        {"N25", "소득자료 제출집계표(연말정산용)", "N2", R::Hidden},
        {"N26", "소득자료 제출집계표", "N2", R::Hidden},
        {"N27", "사업소득 원천징수 영수증", "N2", R::Hidden},
        {"N18", "", "N2", R::Separator},
        {"N19", "퇴직소득원천징수 영수증", "N2", R::Hidden},
        {"N20", "퇴직급 내역서(개인별)", "N2", R::Hidden},
        {"N23", "", "N2", R::Separator},
        {"KQ1", "납입서", "N2", R::Hidden},
        {"N22", "납부서", "N2", R::Hidden},
        {"N3", "", "mnu_report", R::Separator},
        {"N1", "인사 관련", "mnu_report", R::Menu},
        {"N4", "경력 증명서", "N1", R::Item, &TZeze_PayFM::N4Click},
        {"N5", "재직 증명서", "N1", R::Item, &TZeze_PayFM::N5Click},
        {"N6", "퇴직 증명서", "N1", R::Item, &TZeze_PayFM::N6Click},
        {"N7", "근태 신고계", "N1", R::Item, &TZeze_PayFM::N7Click},
        {"N8", "", "N1", R::Separator},
        {"N9", "인사 카드(개인)", "N1", R::Item, &TZeze_PayFM::N9Click},
        {"N10", "인사 기록부", "N1", R::Item, &TZeze_PayFM::N10Click},
        {"N11", "사원 주소록", "N1", R::Item, &TZeze_PayFM::N11Click},

        {"", "시스템 관리", "", R::Menu},
        {"mnData", "데이터 백업 && 복구", "시스템 관리", R::Item, &TZeze_PayFM::mnDataClick},
        {"mnDataGumsa", "데이터 검사 && 압축", "시스템 관리", R::Item, &TZeze_PayFM::mnDataGumsaClick},
        {"mn", "", "시스템 관리", R::Separator},
        {"mnInit", "데이터 초기화", "시스템 관리", R::Item, &TZeze_PayFM::mnInitClick},

        {"mnu_help", "도움말(&H)", "", R::Menu},
    };

    std::map<QString, QMenu *> menus;
    for (const MenuRow &row : rows) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        const QString parentKey = QString::fromUtf8(row.parent);
        // Null is handled for Menu rows alone, which then go to the menu bar. Items, separators
        // and hidden rows use the parent unchecked, so they must always name one.
        QMenu *parent = parentKey.isEmpty() ? nullptr : menus.at(parentKey);

        if (row.kind == R::Menu) {
            QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            // The menu and its action carry the same name: menuFor() finds the QMenu and command()
            // finds the QAction, because findChild also goes by type. setLoginMode needs this to
            // disable mnPass23 and mnPass24, which are submenus.
            menu->menuAction()->setObjectName(name);
            menus[name.isEmpty() ? caption : name] = menu;
            continue;
        }
        QAction *action =
            row.kind == R::Separator ? parent->addSeparator() : parent->addAction(caption);
        action->setObjectName(name);
        if (row.kind == R::Separator)
            continue;
        // Tested before the handler, so a Hidden row stays unconnected even if someone gives it
        // one.
        if (row.kind == R::Hidden) {
            // Kept in the table but without any command: never shown, never run.
            action->setVisible(false);
            action->setEnabled(false);
        } else if (row.click) {
            connect(action, &QAction::triggered, this, row.click);
        } else {
            action->setEnabled(false);
        }
    }
    // The result of the lookup is used unchecked, so renaming this row or mnu_help in the table
    // means changing these two lines as well.
    command(QStringLiteral("mnu_PayRegist"))->setToolTip(QStringLiteral("급여대장입력합니다."));
    // The help menu has no rows under it, so its title is taken off the menu bar.
    menuFor(QStringLiteral("mnu_help"))->menuAction()->setVisible(false);
}

// Needs the finished menus: each button is tied to an action looked up by name, and a name not in
// the menu table would give a null target.
void TZeze_PayFM::buildToolBar()
{
    // Each button runs the command of its menu item and is available when that item is.
    static const struct {
        const char *name;
        const char *caption;
        const char *item;  // "" for the button that closes the window
    } buttons[] = {
        {"ColorButton1", "사원 등록", "mnu_ZezeRec"},
        {"ColorButton3", "가불 입력", "N31"},
        {"ColorButton2", "급여 계산", "mnu_PayRegist"},
        {"ColorButton6", "급여 명세표", "N14"},
        {"ColorButton4", "종  료", ""},
    };

    QToolBar *bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const auto &b : buttons) {
        const QString name = QString::fromUtf8(b.name);
        QAction *button = bar->addAction(QString::fromUtf8(b.caption));
        button->setObjectName(name);
        // The action and the widget that shows it are separate objects; naming both lets either
        // one be found under the button's name.
        bar->widgetForAction(button)->setObjectName(name);
        const QString item = QString::fromUtf8(b.item);
        if (item.isEmpty()) {
            connect(button, &QAction::triggered, this, &TZeze_PayFM::ColorButton4Click);
            continue;
        }
        QAction *target = command(item);
        // The changed signal reports later changes only, so the present state is copied once here.
        // From then on, disabling N31, for example, also greys out ColorButton3.
        button->setEnabled(target->isEnabled());
        // Passing button as the context object ends this connection when the button is destroyed,
        // so the lambda cannot run with a dangling pointer to it.
        connect(target, &QAction::changed, button,
                [button, target] { button->setEnabled(target->isEnabled()); });
        // The click goes through the menu action and not straight to the handler, so there is one
        // path for both, and a disabled action ignores the trigger.
        connect(button, &QAction::triggered, target, &QAction::trigger);
    }
}

TZeze_PayFM::TZeze_PayFM(WindowContext &ctx, QWidget *parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Zeze_PayFM"));
    setWindowTitle(kCaption);
    buildMenus();
    buildToolBar();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    setCentralWidget(new TitleArea(ctx_.programFolder, this));
    // The session may already hold a mode when the window is created; applying it here sets the
    // password entries before the window is first seen.
    setLoginMode(ctx_.session.loginMode);
    resize(1024, 720);
}

QAction *TZeze_PayFM::command(const QString &name) const
{
    // findChild with a null name accepts any QAction, so an empty name is answered with null here
    // instead of an arbitrary action.
    return name.isEmpty() ? nullptr : findChild<QAction *>(name);
}

QMenu *TZeze_PayFM::menuFor(const QString &name) const
{
    return findChild<QMenu *>(name);
}

// NoPassword leaves only mnPass22 enabled, User only mnPass23, and Administrator mnPass21 together
// with mnPass24. Disabling a submenu's action makes everything below it unreachable from the menu,
// so the inner items need no handling of their own.
void TZeze_PayFM::setLoginMode(LoginMode mode)
{
    ctx_.session.loginMode = mode;
    command(QStringLiteral("mnPass21"))->setEnabled(mode == LoginMode::Administrator);
    command(QStringLiteral("mnPass22"))->setEnabled(mode == LoginMode::NoPassword);
    command(QStringLiteral("mnPass23"))->setEnabled(mode == LoginMode::User);
    command(QStringLiteral("mnPass24"))->setEnabled(mode == LoginMode::Administrator);
}

void TZeze_PayFM::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events also arrive when a minimised window is restored; the flag limits FormShow to the
    // first one.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TZeze_PayFM::FormShow()
{
    // The trade name is read once; a later change shows at the next start.
    QString tradeName;
    try {
        tradeName = ctx_.dm.getComName(QStringLiteral("상호"));
    } catch (const DbError &) {
        // Only the title's trade name is missing; every window reads and reports on its own,
        // and a message before the main window shows would stand in front of the login.
        tradeName.clear();
    }
    // The blanks at the end of kVersion separate it from the trade name; without a trade name the
    // title simply ends there.
    setWindowTitle(kCaption + kVersion + tradeName);
}

// Window needs a constructor that takes the context and a parent. Windows that need a further
// argument, or are asked something after they close, are created by hand in their own methods.
template <class Window>
int TZeze_PayFM::openWindow()
{
    // A window lives for one command only, so the next command starts from a fresh one.
    const auto window = std::make_unique<Window>(ctx_, this);
    // The run returns when the window is closed, and its result is taken before the unique_ptr
    // deletes the window. Deleting it also removes it from this parent's children, so it is not
    // deleted twice.
    return ctx_.modal.run(*window);
}

void TZeze_PayFM::mnDataClick()
{
    // The mode is tested here because setLoginMode does not touch this item: it stays enabled in
    // every mode and answers with a message.
    if (ctx_.session.loginMode != LoginMode::Administrator) {
        ctx_.prompter.inform(this, QStringLiteral("관리자로 로그인 하십시요.\r관리자 권한으로만 "
                                                  "실행할 수 있습니다."));
        return;
    }
    // Created here and not through openWindow, because fatalMessage() has to be read after the
    // window has closed.
    TBackupFM window(ctx_, this);
    ctx_.modal.run(window);
    // On false the main window is already closing and there is no usable connection, so the user
    // query below must not run.
    if (!databaseBack(window.fatalMessage()))
        return;
    // The window's reopen read the caches again; a restore may have brought other users.
    setLoginMode(Startup::hasUsers(ctx_.dm) ? LoginMode::Administrator : LoginMode::NoPassword);
}

void TZeze_PayFM::mnDataGumsaClick()
{
    TfrmPack window(ctx_, this);
    ctx_.modal.run(window);
    // The result can be dropped since nothing follows that would need the database; databaseBack
    // has already reported and closed if it had to.
    databaseBack(window.fatalMessage());
}

// Three cases: no fatal text and an open connection gives true and no message; no fatal text but a
// closed connection shows the general connection message; a fatal text is shown as it is, even if
// the connection should be open.
bool TZeze_PayFM::databaseBack(const QString &fatal)
{
    if (fatal.isEmpty() && ctx_.dm.isOpen())
        return true;
    ctx_.prompter.inform(this, fatal.isEmpty() ? cannotConnectMessage() : fatal);
    close();  // the last window: the program ends
    return false;
}

void TZeze_PayFM::mnInitClick()
{
    // As with the backup command, the menu item stays enabled in every mode, so the test has to
    // stand before the question.
    if (ctx_.session.loginMode != LoginMode::Administrator) {
        ctx_.prompter.inform(this, QStringLiteral("관리자 모드로 로그온 하세요."));
        return;
    }
    if (!ctx_.prompter.askDestructive(this, QStringLiteral("데이터 초기화"),
                                      QStringLiteral("데이터 내용을 모두 지웁니다. 삭제후에는 복구할 수 없습니다.\r"
                                                     "그래도 삭제하시겠습니까?")))
        return;
    const CareResult r = DataInitialisation::run(ctx_.dm);
    // After success the mode drops to NoPassword, which leaves setting a password as the one
    // password command enabled. A failure keeps the administrator logged in.
    if (r.ok)
        setLoginMode(LoginMode::NoPassword);
    ctx_.prompter.inform(this, r.message);
}

// The password commands leave the login mode as the items must follow it.
void TZeze_PayFM::passwordCommand(void (*command)(WindowContext &, QWidget *))
{
    // The parameter hides the member function command() in this method, so this calls the function
    // passed in. Passing the mode back to setLoginMode afterwards stores the same value again, but
    // brings the menu items into line with it.
    command(ctx_, this);
    setLoginMode(ctx_.session.loginMode);
}

void TZeze_PayFM::mnPass21Click() { passwordCommand(runClearPasswords); }
void TZeze_PayFM::mnPass22Click() { passwordCommand(runSetPassword); }
// This entry and the next have the same caption in the menu, but belong to different modes and run
// different functions.
void TZeze_PayFM::mnPass231Click() { passwordCommand(runViewUserInfo); }
void TZeze_PayFM::mnPass241Click() { passwordCommand(runViewAdministratorInfo); }
void TZeze_PayFM::mnPass242Click() { passwordCommand(runRegisterUser); }
void TZeze_PayFM::mnPass243Click() { passwordCommand(runDeleteUsers); }

// The one-line commands ignore the result of the modal run; whatever a window changes, it must
// have stored before it closes.
void TZeze_PayFM::mnu_partClick() { openWindow<TPartFM>(); }
void TZeze_PayFM::mnu_gradeClick() { openWindow<TDegreeFM>(); }
void TZeze_PayFM::N33Click() { openWindow<TfrmSaCode>(); }

void TZeze_PayFM::ColorButton4Click()
{
    // Takes the same way out as closing the window from its title bar, so a close handler would
    // see both.
    close();
}
void TZeze_PayFM::N42Click() { openWindow<TfrmUser>(); }
void TZeze_PayFM::N28Click() { openWindow<TfrmCom>(); }
void TZeze_PayFM::mnu_guntaeClick() { openWindow<TfrmGunTae>(); }
void TZeze_PayFM::N30Click() { openWindow<TfrmJikJong>(); }
void TZeze_PayFM::mnu_payClick() { openWindow<TPay_itemFM>(); }
void TZeze_PayFM::mnu_payexceptClick() { openWindow<TPayExpFM>(); }
// Attendance for regular and for daily workers is entered in two separate window classes, unlike
// the insurance and certificate commands below, which share one class and pass a kind.
void TZeze_PayFM::mnGunTae1Click() { openWindow<TfrmGunTaeIn>(); }
void TZeze_PayFM::mnGunTae2Click() { openWindow<TfrmGunTaeIn2>(); }
void TZeze_PayFM::mnIlYongClick() { openWindow<Tfrmilyong>(); }
void TZeze_PayFM::N32Click() { openWindow<TfrmGTShow>(); }
void TZeze_PayFM::N31Click() { openWindow<TfrmGabul>(); }
void TZeze_PayFM::N35Click() { openWindow<TfrmSaInfo>(); }
void TZeze_PayFM::N9Click() { openWindow<TZeZeCardFM>(); }
void TZeze_PayFM::N10Click() { openWindow<TZeZeKiRokFM>(); }
void TZeze_PayFM::N36Click() { openWindow<TfrmForceSudang>(); }
void TZeze_PayFM::mnu_PayRegistClick() { openWindow<TfrmCalcPay>(); }
void TZeze_PayFM::mnu_ZezeRecClick() { openWindow<TEmployeeFM>(); }
void TZeze_PayFM::N14Click() { openWindow<TKeubYeoFM>(); }
void TZeze_PayFM::N12Click() { openWindow<TImKeumFM>(); }
void TZeze_PayFM::N7Click() { openWindow<TKeunTaeFM>(); }
void TZeze_PayFM::N11Click() { openWindow<TSaWonJuSoFM>(); }

// One statement window serves the three insurances; the command names which.
void TZeze_PayFM::openStatement(InsuKind kind)
{
    // The extra kind argument is why openWindow cannot be used. The window is a local object, so
    // it is gone when the command returns.
    TfrmPrInsu window(ctx_, kind, this);
    ctx_.modal.run(window);
}
// The kind has to agree with the caption in the menu table: N38 is 국민연금 and passes Kuk, N39 is
// 고용보험 and passes Go, N40 is 건강보험 and passes Gun.
void TZeze_PayFM::N38Click() { openStatement(InsuKind::Kuk); }
void TZeze_PayFM::N39Click() { openStatement(InsuKind::Go); }
void TZeze_PayFM::N40Click() { openStatement(InsuKind::Gun); }

// One selection window serves the three certificates; the command names which.
void TZeze_PayFM::openCertificate(CertificateKind kind)
{
    // The kind is fixed when the window is created, so another certificate means another command
    // and a new window.
    TJeungMyeongSerFM window(ctx_, kind, this);
    ctx_.modal.run(window);
}
// These follow the captions of the menu table: N4 is 경력 (career), N5 is 재직 (employment), N6 is 퇴직
// (retirement). Swapping two kinds would still compile and open the wrong certificate.
void TZeze_PayFM::N4Click() { openCertificate(CertificateKind::Career); }
void TZeze_PayFM::N5Click() { openCertificate(CertificateKind::Employment); }
void TZeze_PayFM::N6Click() { openCertificate(CertificateKind::Retirement); }
