#include "data/WorkplaceFiles.h"

#include "data/DataFolder.h"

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

// The names the engine keeps beside the database while it works on it.
const QStringList kJournalSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                      QStringLiteral("-shm")};

}  // namespace

bool sameFile(const QString &path, const QString &other)
{
    const auto id = identity(path);
    return id && id == identity(other);
}

bool insideFolder(const QString &path, const QString &folder)
{
    // Walked up by the text of the path, so a folder that does not exist yet (DATA/a/b) is
    // passed over to the one above it that does.
    QString at = QFileInfo(path).absoluteFilePath();
    while (true) {
        if (sameFile(at, folder))
            return true;
        const QString up = QFileInfo(at).absolutePath();
        if (up == at)
            return false;
        at = up;
    }
}

QString workplaceFileRefusal(const QString &path, const DataFolder &folder,
                             const QString &programFile)
{
    if (folder.folder.isEmpty() || folder.programFolder.isEmpty())
        return QStringLiteral("사업장의 자료 폴더를 알 수 없어 출력 파일을 쓰지 않습니다.");
    const QString dataFolder = QFileInfo(folder.folder).absoluteFilePath();
    if (insideFolder(path, dataFolder))
        return QStringLiteral("사업장의 자료 폴더(%1) 안에는 출력 파일을 쓰지 않습니다.")
            .arg(QDir::toNativeSeparators(dataFolder));
    const QString &program = folder.programFolder;
    const QStringList settings = {program + QStringLiteral("davol.ini"),
                                  program + QStringLiteral("telva.ini")};
    for (const QString &own : settings) {
        const QString name = QFileInfo(own).fileName();
        const bool beside = sameFile(QFileInfo(path).absolutePath(), program) &&
                            QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
        if (beside || sameFile(path, own))
            return QStringLiteral("사업장의 설정 파일(%1)은 출력 파일로 덮어쓰지 않습니다.").arg(name);
    }
    QStringList data = {folder.databasePath, folder.commonPath};
    if (!folder.databasePath.isEmpty()) {
        for (const QString &suffix : kJournalSuffixes)
            data << folder.databasePath + suffix;
    }
    for (const QString &own : data) {
        if (sameFile(path, own))
            return QStringLiteral("사업장의 자료 파일은 출력 파일로 덮어쓰지 않습니다.");
    }
    if (sameFile(path, programFile))
        return QStringLiteral("프로그램 파일(%1)은 출력 파일로 덮어쓰지 않습니다.")
            .arg(QFileInfo(programFile).fileName());
    return {};
}
