#include "datacare/LiveDatabase.h"

#include "datacare/CareFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

const QString kName = QStringLiteral("ZEZE.MDB");

// Whether anything stands under the name, a link to nothing included.
bool present(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Why what stands under the name is no regular file ("" for a regular file); links followed.
QString notRegular(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(),
                                            QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISREG(st.st_mode))
        return {};
    const char *kind = S_ISDIR(st.st_mode)    ? "a folder"
                       : S_ISFIFO(st.st_mode) ? "a FIFO"
                                              : "not a regular file";
    return QStringLiteral("%1 is %2").arg(QFileInfo(path).fileName(), QLatin1String(kind));
}

// The entry of folder named ZEZE.MDB in any case, of any kind; "" when none.
QString entryIn(const QString &folder)
{
    const QDir dir(folder);
    if (present(dir.filePath(kName)))
        return dir.filePath(kName);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                            QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (name.compare(kName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return {};
}

bool rename(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

namespace LiveDatabase {

const QStringList &journalSuffixes()
{
    static const QStringList suffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                         QStringLiteral("-shm")};
    return suffixes;
}

Found examine(const QString &dataFolder)
{
    Found found;
    found.path = entryIn(dataFolder);
    if (found.path.isEmpty()) {
        found.path = QDir(dataFolder).filePath(kName);
        return found;
    }
    found.state = State::Unusable;
    // What is no regular file, or has something other than a file as its journal, is never
    // opened: reading a FIFO waits for ever.
    if (found.why = notRegular(found.path); !found.why.isEmpty())
        return found;
    for (const QString &suffix : journalSuffixes()) {
        if (present(found.path + suffix)) {
            if (found.why = notRegular(found.path + suffix); !found.why.isEmpty())
                return found;
        }
    }

    const QString copy = CareFiles::tempNameIn(dataFolder, QStringLiteral("Zeze.mdb"));
    QString why = CareFiles::copyFile(found.path, copy, &found.full);
    for (const QString &suffix : journalSuffixes()) {
        if (why.isEmpty() && present(found.path + suffix))
            why = CareFiles::copyFile(found.path + suffix, copy + suffix, &found.full);
    }
    if (why.isEmpty())
        found.why = CareFiles::problemOf(copy);
    removeWithJournals(copy);
    // A file that cannot even be read is of no use to the program either.
    if (!why.isEmpty())
        found.why = why;
    if (found.full)
        return found;
    found.state = found.why.isEmpty() ? State::Intact : State::Unusable;
    return found;
}

void removeWithJournals(const QString &path)
{
    QFile::remove(path);
    for (const QString &suffix : journalSuffixes())
        QFile::remove(path + suffix);
}

QString asideName(const QString &path, const QDateTime &at)
{
    const QString base = path + QStringLiteral(".손상-") + at.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        bool taken = present(name);
        for (const QString &suffix : journalSuffixes())
            taken = taken || present(name + suffix);
        if (!taken)
            return name;
    }
}

bool move(const QString &from, const QString &to, bool journalsOnly)
{
    QStringList moved;  // the suffixes renamed so far; "" is the file itself
    QStringList names;
    for (const QString &suffix : journalSuffixes()) {
        if (present(from + suffix))
            names << suffix;
    }
    if (!journalsOnly)
        names << QString();
    const auto undo = [&] {
        for (const QString &back : moved)
            rename(to + back, from + back);  // back where it was; there is nothing else to try
        return false;
    };
    for (const QString &suffix : names) {
        if (!rename(from + suffix, to + suffix))
            return undo();
        moved << suffix;
    }
    // Renames that might not survive a power cut are not relied on.
    return CareFiles::syncFolder(QFileInfo(to).path()) || undo();
}

}  // namespace LiveDatabase
