#include "app/DataFolderCreator.h"
#include "app/SampleWorkplace.h"
#include "cli/Commands.h"

// zezectl init DIR [--sample]: creates a program folder, optionally with the sample workplace.
int runInit(const QStringList &args)
{
    QStringList dirs;
    bool sample = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--sample")) {
            sample = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            printErr(QStringLiteral("알 수 없는 옵션입니다: ") + a);
            printErr(QStringLiteral("사용법: zezectl init DIR [--sample]"));
            return 2;
        } else {
            dirs << a;
        }
    }
    if (dirs.size() != 1) {
        printErr(QStringLiteral("사용법: zezectl init DIR [--sample]"));
        return 2;
    }

    DataFolderCreator creator(dirs.first());
    if (!creator.create(sample)) {
        printErr(creator.error());
        return 1;
    }
    printOut(QStringLiteral("%1에 프로그램 폴더를 만들었습니다.").arg(creator.programDir()));
    for (const QString &file : creator.made())
        printOut(QStringLiteral("  ") + file);
    if (sample)
        printOut(QStringLiteral("견본 사업장 (주)한빛정밀의 %1 급여 자료를 넣었습니다.")
                     .arg(SampleWorkplace::kPayMonth));
    return 0;
}
