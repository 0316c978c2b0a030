/*
 * Builds and checks the paths of employee photos without reading or writing a picture itself. An
 * employee number is tested first, then turned into a relative path, and that is resolved against
 * the program folder. Both photoFile functions compare cleaned absolute paths, so the result is
 * directly in the photo folder or empty.
 */
#include "personnel/EmployeePhoto.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kFolder = QStringLiteral("pic");

// A full path: rooted, or with a drive letter as the earlier program wrote them.
bool isFullPath(const QString &path)
{
    // Outside Windows, Qt does not take a leading backslash or a drive letter as absolute, so both
    // are tested by hand.
    if (QDir::isAbsolutePath(path) || path.startsWith(QLatin1Char('\\')))
        return true;
    return path.size() >= 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':');
}

}  // namespace

namespace EmployeePhoto {

bool isSafeEmpNo(const QString &empNo)
{
    if (empNo.trimmed().isEmpty() || empNo.contains(QLatin1Char('/'))
        || empNo.contains(QLatin1Char('\\')) || empNo.contains(QLatin1String("..")))
        return false;
    // Format characters such as a zero-width space cannot be seen, so two numbers that look alike
    // could name different files.
    for (const QChar c : empNo) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

QString storedPath(const QString &empNo)
{
    if (!isSafeEmpNo(empNo))
        return {};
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

QString photoFile(const QString &programFolder, const QString &empNo)
{
    const QString stored = storedPath(empNo);
    if (stored.isEmpty())
        return {};
    // Both paths are made absolute and cleaned the same way, as they are compared as plain text.
    const QString folder = QDir::cleanPath(QDir(programFolder).absoluteFilePath(kFolder));
    const QString file = QDir::cleanPath(QDir(programFolder).absoluteFilePath(stored));
    // Checked on the cleaned path as well, so no later change of the rules can lead outside.
    if (QFileInfo(file).path() != folder)
        return {};
    return file;
}

QString photoFile(const QString &programFolder, const QString &empNo, const QString &picture)
{
    const QString stored = picture.trimmed();
    if (stored.isEmpty())
        return {};
    if (isFullPath(stored))
        return photoFile(programFolder, empNo);
    const QString folder = QDir::cleanPath(QDir(programFolder).absoluteFilePath(kFolder));
    QString relative = stored;
    // Makes a stored "pic\0012.jpg" equal to "pic/0012.jpg" on platforms where the backslash is no
    // separator.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString file = QDir::cleanPath(QDir(programFolder).absoluteFilePath(relative));
    // "pic/a/1.jpg" has the parent pic/a and "pic/../1.jpg" cleans to a file in the program
    // folder, so neither matches.
    if (QFileInfo(file).path() != folder || QFileInfo(file).fileName().isEmpty())
        return {};
    return file;
}

bool ensureFolder(const QString &programFolder)
{
    // mkpath also succeeds when the folder is already there.
    return QDir(programFolder).mkpath(kFolder);
}

}  // namespace EmployeePhoto
