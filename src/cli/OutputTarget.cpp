#include "cli/OutputTarget.h"

#include "data/TdmZeze.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sys/stat.h>

namespace {

// Files are compared by what they are, not by how they are named: a symbolic or hard link,
// "DATA/../DATA" and another case of a name on a disk that ignores case all meet here.
std::optional<std::pair<dev_t, ino_t>> identity(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

bool sameFile(const QString &a, const QString &b)
{
    const auto ia = identity(a);
    return ia && ia == identity(b);
}

bool insideFolder(const QString &file, const QString &folder)
{
    QDir dir = QFileInfo(file).absoluteDir();
    do {
        if (sameFile(dir.path(), folder))
            return true;
    } while (dir.cdUp());
    return false;
}

OutputTarget refused(const QString &given, const QString &why)
{
    return {{}, given + QStringLiteral(": ") + why};
}

}  // namespace

OutputTarget checkOutputTarget(const QString &given, const TdmZeze &dm, bool force)
{
    const QFileInfo info(given);
    if (info.isSymLink() && !info.exists())
        return refused(given, QStringLiteral("없는 파일을 가리키는 링크입니다."));
    QString target;
    if (info.exists()) {
        target = info.canonicalFilePath();
    } else {
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (folder.isEmpty())
            return refused(given, QStringLiteral("출력 파일의 폴더가 없습니다."));
        target = folder + QLatin1Char('/') + info.fileName();
    }

    const QString dataFolder = QFileInfo(dm.dataFolder().databasePath).absolutePath();
    if (insideFolder(target, dataFolder))
        return refused(given, QStringLiteral("사업장의 자료 폴더(%1) 안에는 출력 파일을 쓰지 않습니다.")
                                  .arg(QDir::toNativeSeparators(dataFolder)));
    const QString program = dm.programFolder();
    const QStringList settings = {program + QStringLiteral("davol.ini"), dm.settingsPath()};
    for (const QString &own : settings) {
        const QString name = QFileInfo(own).fileName();
        const bool beside = sameFile(QFileInfo(target).absolutePath(), program) &&
                            QFileInfo(target).fileName().compare(name, Qt::CaseInsensitive) == 0;
        if (beside || sameFile(target, own))
            return refused(given, QStringLiteral("사업장의 설정 파일(%1)은 출력 파일로 덮어쓰지 않습니다.")
                                      .arg(name));
    }
    if (sameFile(target, dm.dataFolder().databasePath) || sameFile(target, dm.dataFolder().commonPath))
        return refused(given, QStringLiteral("사업장의 자료 파일은 출력 파일로 덮어쓰지 않습니다."));

    if (!info.exists())
        return {target, {}};
    if (info.isDir())
        return refused(given, QStringLiteral("폴더입니다. 출력할 PDF 파일의 이름을 주십시요."));
    if (!info.isFile())
        return refused(given, QStringLiteral("일반 파일이 아니어서 출력 파일로 쓸 수 없습니다."));
    if (!force && !ReportPainter::isOwnPdf(target))
        return refused(given, QStringLiteral("이 프로그램이 만든 PDF로 확인되지 않아 덮어쓰지 않습니다. "
                                             "덮어쓰려면 --force를 주십시요."));
    return {target, {}};
}
