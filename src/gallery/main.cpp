#include "workplace/DataFolderCreator.h"
#include "ui/Session.h"
#include "cli/Options.h"
#include "cli/Terminal.h"
#include "data/DataFolder.h"
#include "data/DisplayFormat.h"
#include "data/TdmZeze.h"
#include "ui/GuardedApplication.h"
#include "ui/KoreanFont.h"
#include "ui/QtKorean.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"
#include "gallery/WindowGallery.h"
#include "app/forms/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// zezegallery OUTDIR: a picture of each window, drawn offscreen on a fresh sample workplace,
// saved as OUTDIR/<class name>.png. Exit 0 when every picture was written.
int main(int argc, char **argv)
{
    keepQtQuietUnlessAsked();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    Options options(QStringLiteral("사용법: zezegallery OUTDIR"));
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

    // The windows are drawn without a display, on a screen of the smallest laptop the program
    // is made for (1366x768), so the pictures show what fits there.
    QTemporaryDir screenDir;
    QFile screenConfig(screenDir.filePath(QStringLiteral("screen.json")));
    if (!screenDir.isValid() || !screenConfig.open(QIODevice::WriteOnly)
        || screenConfig.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0,
                                 "width": 1366, "height": 768, "logicalDpi": 96}]})")
               < 0) {
        printErr(QStringLiteral("그림을 그릴 화면의 설정 파일을 만들 수 없습니다."));
        return 1;
    }
    screenConfig.close();
    char platformOption[] = "-platform";
    QByteArray platform = "offscreen:configfile=" + QFile::encodeName(screenConfig.fileName());
    char *qtArgv[] = {argv[0], platformOption, platform.data(), nullptr};
    int qtArgc = 3;
    // A failure inside a window is written out and fails the run, the windows after it
    // still drawn.
    GuardedApplication app(qtArgc, qtArgv);
    applyKoreanFont(app);
    setKoreanLocale();
    // The pictures are still drawn; only Qt's own texts in them would be English.
    if (const QString missing = installQtKorean(app); !missing.isEmpty())
        printErr(missing);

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
    const OtherWindows windows = programWindows();
    WindowContext ctx{dm, prompter, modal, session, creator.programDir() + QStringLiteral("/"),
                      windows, QCoreApplication::applicationFilePath()};
    QStringList failed;
    const QStringList written = saveGallery(ctx, outDir, &failed);
    for (const QString &file : written)
        printOut(file);
    for (const QString &name : failed)
        printErr(name + QStringLiteral(" 그림을 저장할 수 없습니다."));
    return failed.isEmpty() && app.caught() == 0 ? 0 : 1;
}
