/*
 * Draws the program's windows into picture files without a display or a real workplace. The output
 * folder is checked and made first, then the application, its font and its locale are set up, and
 * a sample workplace is created in a temporary folder and opened. The windows run on that sample
 * with scripted answers, and the names of saved and failed pictures are printed at the end.
 */
#include "cli/GalleryCommand.h"

#include "app/DataFolderCreator.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "data/DataFolder.h"
#include "data/TdmZeze.h"
#include "ui/KoreanFont.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "ui/WindowGallery.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int runGallery(char *programName, const QStringList &args)
{
    Options options(QStringLiteral("사용법: zezectl gallery OUTDIR"));
    if (!options.read(args))
        return 2;
    if (options.dir().isEmpty()) {
        options.refuse(QStringLiteral("그림을 저장할 폴더가 필요합니다."));
        return 2;
    }
    const QString outDir = QDir(options.dir()).absolutePath();
    // The pictures replace files of their names: never in a workplace's own folders.
    for (const QString &own : {QStringLiteral("davol.ini"), QStringLiteral("telva.ini"),
                               QStringLiteral("ZEZE.MDB")}) {
        // The name is matched without regard to case, so Davol.INI also marks a workplace. One of
        // the three files is enough to refuse the folder.
        if (!findFileNoCase(outDir, own).isEmpty()) {
            printErr(QStringLiteral("%1: 사업장의 폴더(%2가 있는 곳)에는 그림을 저장하지 않습니다.")
                         .arg(outDir, own));
            return 1;
        }
    }
    if (!QDir().mkpath(outDir)) {
        printErr(QStringLiteral("%1: 그림을 저장할 폴더를 만들 수 없습니다.").arg(outDir));
        return 1;
    }

    // The windows are drawn without a display.
    char platformOption[] = "-platform";
    // QApplication keeps references to the count and the argument array, so these locals must
    // outlive app. They are writable arrays because argv takes char pointers. The count is 3 and
    // leaves out the closing null.
    char platform[] = "offscreen";
    char *qtArgv[] = {programName, platformOption, platform, nullptr};
    int qtArgc = 3;
    QApplication app(qtArgc, qtArgv);
    applyKoreanFont(app);
    Startup::setKoreanLocale();

    // The folder is deleted when this object goes. It is declared before dm, so the database
    // object is destroyed first and the files are removed after it.
    QTemporaryDir work;
    DataFolderCreator creator(work.path());
    if (!work.isValid() || !creator.create(true)) {
        printErr(creator.error());
        return 1;
    }
    TdmZeze dm(creator.programDir());
    if (const OpenResult opened = dm.open(); !opened.ok()) {
        printErr(opened.message);
        return 1;
    }

    // Messages and nested windows are answered in the operator's place, so nothing waits.
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    WindowContext ctx{dm, prompter, modal, session, creator.programDir() + QStringLiteral("/")};
    QStringList failed;
    const QStringList written = saveGallery(ctx, outDir, &failed);
    for (const QString &file : written)
        printOut(file);
    for (const QString &name : failed)
        printErr(name + QStringLiteral(" 그림을 저장할 수 없습니다."));
    // One failed picture does not hide the others: the saved ones are already listed, and the exit
    // code is 1 as soon as a single name failed.
    return failed.isEmpty() ? 0 : 1;
}
