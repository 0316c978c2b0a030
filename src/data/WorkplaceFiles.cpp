#include "data/WorkplaceFiles.h"

#include "data/TdmZeze.h"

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

}  // namespace

bool sameFile(const QString &path, const QString &other)
{
    const auto id = identity(path);
    return id && id == identity(other);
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

QString workplaceFileRefusal(const QString &path, const TdmZeze &dm)
{
    const QString dataFolder = QFileInfo(dm.dataFolder().folder).absoluteFilePath();
    if (insideFolder(path, dataFolder))
        return QStringLiteral("사업장의 자료 폴더(%1) 안에는 출력 파일을 쓰지 않습니다.")
            .arg(QDir::toNativeSeparators(dataFolder));
    const QString program = dm.programFolder();
    const QStringList settings = {program + QStringLiteral("davol.ini"), dm.settingsPath()};
    for (const QString &own : settings) {
        const QString name = QFileInfo(own).fileName();
        const bool beside = sameFile(QFileInfo(path).absolutePath(), program) &&
                            QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
        if (beside || sameFile(path, own))
            return QStringLiteral("사업장의 설정 파일(%1)은 출력 파일로 덮어쓰지 않습니다.").arg(name);
    }
    if (sameFile(path, dm.dataFolder().databasePath) || sameFile(path, dm.dataFolder().commonPath))
        return QStringLiteral("사업장의 자료 파일은 출력 파일로 덮어쓰지 않습니다.");
    return {};
}
