#pragma once

#include "insurance/PremiumCalculator.h"
#include "reports/CertificateData.h"
#include "ui/Session.h"

#include <QMainWindow>

class QAction;
class QMenu;
struct WindowContext;

// The program's main window: only a launcher. Its menus and tool bar open each command's window
// anew as a modal dialog; the client area shows the title picture.
class TZeze_PayFM : public QMainWindow {
    Q_OBJECT

public:
    explicit TZeze_PayFM(WindowContext &ctx, QWidget *parent = nullptr);

    // Sets the login mode and the four password items that follow it.
    void setLoginMode(LoginMode mode);

    // A menu item, submenu item or tool button by its name; nullptr when there is none.
    QAction *command(const QString &name) const;

    void FormShow();

    // Administrator-only commands.
    void mnDataClick();
    void mnInitClick();
    // Open to every operator.
    void mnDataGumsaClick();

    // Password commands.
    void mnPass21Click();
    void mnPass22Click();
    void mnPass231Click();
    void mnPass241Click();
    void mnPass242Click();
    void mnPass243Click();

    // Reference codes.
    void mnu_partClick();
    void mnu_gradeClick();
    void N33Click();
    void N42Click();
    void N28Click();
    void mnu_guntaeClick();
    void N30Click();
    void mnu_payClick();
    void mnu_payexceptClick();
    void mnGunTae1Click();
    void mnGunTae2Click();
    void mnIlYongClick();
    void N32Click();
    void N31Click();
    void N35Click();
    void N9Click();
    void N10Click();
    void N36Click();
    void mnu_PayRegistClick();
    void mnu_ZezeRecClick();
    void N14Click();
    void N12Click();
    void N7Click();
    void N11Click();
    void N38Click();
    void N39Click();
    void N40Click();
    void N4Click();
    void N5Click();
    void N6Click();

    void ColorButton4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct MenuRow;
    void buildMenus();
    void buildToolBar();
    QMenu *menuFor(const QString &name) const;
    void openStatement(InsuKind kind);
    void openCertificate(CertificateKind kind);
    void passwordCommand(void (*command)(WindowContext &, QWidget *));
    // After a window that closed and reopened the database: ends the program when it did not
    // open again (fatal names why); else true.
    bool databaseBack(const QString &fatal);

    // Creates the command's window anew, shows it modally and destroys it afterwards.
    template <class Window>
    int openWindow();

    WindowContext &ctx_;
    bool shown_ = false;
};
