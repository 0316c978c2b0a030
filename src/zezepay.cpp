// 인사/급여: the program. One copy runs; it opens the workplace named by davol.ini beside the
// executable, shows the main window and asks for a login when users are registered.

#include "ui/Session.h"
#include "app/Startup.h"
#include "app/forms/PasswordCommands.h"
#include "app/forms/TZeze_PayFM.h"
#include "data/DisplayFormat.h"
#include "data/TdmZeze.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/GuardedApplication.h"
#include "ui/KoreanFont.h"
#include "ui/QtKorean.h"
#include "app/forms/ProgramWindows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Only the program's name is handed on: the program takes no arguments.
    int qtArgc = argc > 0 ? 1 : 0;
    GuardedApplication app(qtArgc, argv);

    // The lock records the program's name, which tells a live holder from a reused process id.
    Startup::InstanceLock instance;
    const bool single = instance.acquire();
    setKoreanLocale();
    applyKoreanFont(app);

    MessageBoxPrompter prompter;
    app.setPrompter(&prompter);  // a failure inside a window is told, and the program goes on
    if (!single) {
        if (instance.problem().isEmpty())
            return 0;  // another copy of this user is running
        prompter.inform(nullptr, instance.problem());
        return 1;
    }
    // Without it Qt's own dialogs speak English: the operator is told, and the program goes on.
    if (const QString missing = installQtKorean(app); !missing.isEmpty())
        prompter.inform(nullptr, missing);
    const QString programFolder = Startup::programFolderOf(QApplication::applicationFilePath());
    TdmZeze dm(programFolder);
    if (!Startup::openWorkplace(dm, [&](const QString &text) { prompter.inform(nullptr, text); }))
        return 1;

    ExecModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    WindowContext ctx{dm, prompter, modal, session, programFolder, windows,
                      QApplication::applicationFilePath()};
    TZeze_PayFM main(ctx);
    if (Startup::hasUsers(dm)) {
        if (!runLogin(ctx, &main))
            return 0;  // cancelled, or the third failed attempt
        main.setLoginMode(session.loginMode);
    } else {
        main.setLoginMode(LoginMode::NoPassword);
    }
    main.showMaximized();
    return QApplication::exec();
}
