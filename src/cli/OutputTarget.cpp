/*
 * Adds the command line's own rules to the shared output guard and puts the given name in front of
 * each refusal. The guard is asked first, so --force cannot override what it refuses.
 */
#include "cli/OutputTarget.h"

#include "data/TdmZeze.h"

#include <QFileInfo>

namespace {

OutputTarget refused(const QString &given, const QString &why)
{
    return {{}, given + QStringLiteral(": ") + why};
}

}  // namespace

OutputTarget checkOutputTarget(const QString &given, const TdmZeze &dm, const QString &programFile,
                               bool force, OutputKind kind)
{
    // The result also tells whether the file exists and whether it is recognised as this program's
    // own; the checks below rest on both.
    const OutputCheck c = checkOutput(given, kind, dm.dataFolder(), programFile);
    if (!c.ok())
        return refused(given, c.refusal);
    // A command does not make folders for a file; the windows' writers report it themselves.
    if (!c.exists && QFileInfo(QFileInfo(given).absolutePath()).canonicalFilePath().isEmpty())
        return refused(given, QStringLiteral("출력 파일의 폴더가 없습니다."));
    if (c.exists && !c.own && !force)
        return refused(given, QStringLiteral("이 프로그램이 만든 %1 파일로 확인되지 않아 덮어쓰지 않습니다. "
                                             "덮어쓰려면 --force를 주십시요.")
                                  .arg(outputKindName(kind)));
    // The guard's path is returned, not the text as given.
    return {c.path, {}};
}

QString outputFolderRefusal(const QString &given, const DataFolder &folder,
                            const QString &programFile, OutputKind kind)
{
    const OutputCheck c = checkOutput(given, kind, folder, programFile);
    return c.ok() ? QString() : given + QStringLiteral(": ") + c.refusal;
}
