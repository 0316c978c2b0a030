#include "workplace/DataFolderCreator.h"
#include "workplace/SampleWorkplace.h"
#include "cli/Commands.h"
#include "cli/Options.h"

#include <unistd.h>

// zezectl init DIR [--sample]: creates a program folder, optionally with the sample workplace.
int runInit(const QStringList &args)
{
    bool sample = false;
    QString connInfo;
    bool serverGiven = false;
    Options options(QStringLiteral("사용법: zezectl init DIR [--sample] [--server CONNINFO]"));
    options.flag(QStringLiteral("--sample"), [&sample] { sample = true; });
    options.value(QStringLiteral("--server"), [&](const QString &v) {
        serverGiven = true;
        connInfo = v;
        return QString();
    });
    if (!options.read(args))
        return 2;
    if (options.dir().isEmpty()) {
        options.refuse(QStringLiteral("만들 프로그램 폴더가 필요합니다."));
        return 2;
    }

    DataFolderCreator creator(options.dir());
    // Test hook: ZEZE_TEST_STOP_AFTER=<step> (a step name of DataFolderCreator) ends the process
    // at once after that step, as a kill would, so that the tests can show the next init
    // repairing the half-made folder. Unset, as for every operator, it does nothing.
    if (const QString stop = qEnvironmentVariable("ZEZE_TEST_STOP_AFTER"); !stop.isEmpty())
        creator.setStepHook([stop](const QString &step) {
            if (step == stop)
                ::_exit(137);
        });
    if (serverGiven) {
        ServerSettings server;
        QString why;
        if (!serverSettingsFromConnInfo(connInfo, &server, &why)) {
            printErr(why);
            return 1;
        }
        creator.setServer(server);
    }
    if (!creator.create(sample)) {
        printErr(creator.error());
        return 1;
    }
    if (creator.repaired())
        printOut(QStringLiteral("%1은(는) 이전 init 이 끝마치지 못한 폴더였습니다. 그 init 이 만든 화일을 "
                                "정리했습니다.").arg(creator.programDir()));
    printOut(QStringLiteral("%1에 프로그램 폴더를 만들었습니다.").arg(creator.programDir()));
    for (const QString &file : creator.made())
        printOut(QStringLiteral("  ") + file);
    if (serverGiven)
        printOut(QStringLiteral("인사 자료는 서버의 데이터베이스에 있습니다 (davol.ini의 [SERVER])."));
    if (sample)
        printOut(QStringLiteral("견본 사업장 (주)한빛정밀의 %1 급여 자료를 넣었습니다.")
                     .arg(SampleWorkplace::kPayMonth));
    return 0;
}
