/*
 * Picks unused names for files in progress, sweeps up abandoned ones and forces files or folders
 * to disk. Naming and sweeping share kMark, so files made under an old mark would stay unswept
 * after a change to it. Nothing here creates or renames a file.
 */
#include "data/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kMark = QStringLiteral(".care-");

bool syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

namespace WorkFiles {

QString nameIn(const QString &folder, const QString &base)
{
    const QDir dir(folder);
    for (;;) {
        const QString name = base + kMark + QString::number(QRandomGenerator::global()->generate64(), 36)
                             + QStringLiteral(".tmp");
        // The name is only checked, not reserved: the caller still has to create the file.
        if (!QFileInfo::exists(dir.filePath(name)))
            return dir.filePath(name);
    }
}

void removeLeftovers(const QString &folder)
{
    const QDir dir(folder);
    // The mark may stand anywhere in the name, so "x.care-1.tmp-journal" matches too; subfolders
    // are not entered.
    const QStringList names =
        dir.entryList({QStringLiteral("*") + kMark + QStringLiteral("*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        // One that cannot be removed stays harmless: no real name points at it.
        QFile::remove(dir.filePath(name));
    }
}

bool syncFile(const QString &path)
{
    return syncPath(path, O_RDONLY);
}

bool syncFolder(const QString &folder)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace WorkFiles
