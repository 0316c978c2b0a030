#include "workplace/DataFolderCreator.h"
#include "workplace/SampleWorkplace.h"
#include "cli/Commands.h"
#include "cli/Options.h"

// zezectl init DIR [--sample]: creates a program folder, optionally with the sample workplace.
int runInit(const QStringList &args)
{
    bool sample = false;
    Options options(QStringLiteral("사용법: zezectl init DIR [--sample]"));
    options.flag(QStringLiteral("--sample"), [&sample] { sample = true; });
    if (!options.read(args))
        return 2;
    if (options.dir().isEmpty()) {
        options.refuse(QStringLiteral("만들 프로그램 폴더가 필요합니다."));
        return 2;
    }

    DataFolderCreator creator(options.dir());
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
