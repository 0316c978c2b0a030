#include "data/DatabaseUsers.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DatabaseUsers::~DatabaseUsers()
{
    release();
}

QString DatabaseUsers::fileIn(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("Zeze.users"));
}

DatabaseUsers::Result DatabaseUsers::share(const QString &dataFolder)
{
    return take(dataFolder, false);
}

DatabaseUsers::Result DatabaseUsers::exclusive(const QString &dataFolder)
{
    return take(dataFolder, true);
}

DatabaseUsers::Result DatabaseUsers::take(const QString &dataFolder, bool exclusive)
{
    release();
    problem_.clear();
    const QByteArray path = QFile::encodeName(fileIn(dataFolder));
    // O_NOFOLLOW: a link put in its place is not followed to some other file to lock.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        problem_ = QString::fromLocal8Bit(std::strerror(errno));
        return Result::Failed;
    }
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Result::Busy;
        problem_ = QString::fromLocal8Bit(std::strerror(err));
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Taken;
}

void DatabaseUsers::release()
{
    if (fd_ >= 0)
        ::close(fd_);  // closing drops the lock
    fd_ = -1;
}
