#include "personnel/EmployeePhoto.h"

#include <QDir>

namespace {

const QString kFolder = QStringLiteral("pic");

// A full path: rooted, or with a drive letter as the earlier program wrote them.
bool isFullPath(const QString &path)
{
    if (QDir::isAbsolutePath(path) || path.startsWith(QLatin1Char('\\')))
        return true;
    return path.size() >= 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':');
}

}  // namespace

namespace EmployeePhoto {

QString storedPath(const QString &empNo)
{
    return kFolder + QLatin1Char('/') + empNo + QStringLiteral(".jpg");
}

QString resolve(const QString &programFolder, const QString &picture)
{
    const QString path = picture.trimmed();
    if (path.isEmpty())
        return {};
    if (isFullPath(path))
        return path;
    return QDir(programFolder).filePath(path);
}

bool ensureFolder(const QString &programFolder)
{
    return QDir(programFolder).mkpath(kFolder);
}

}  // namespace EmployeePhoto
