#include "data/DatabaseUsers.h"

#include "data/DataFolder.h"
#include "data/DetailLine.h"
#include "data/SafeOpen.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

namespace {

// The mode bits the file shares with the database of the folder; 0600 without a database.
mode_t databaseMode(const QString &dataFolder)
{
    const QString database = findFileNoCase(dataFolder, QStringLiteral("ZEZE.MDB"));
    struct stat st {};
    if (database.isEmpty() || ::stat(QFile::encodeName(database).constData(), &st) != 0)
        return 0600;
    return st.st_mode & 0666;
}

}  // namespace

DatabaseUsers::Result DatabaseUsers::take(const QString &dataFolder, bool exclusive)
{
    release();
    problem_.clear();
    detail_.clear();
    const QString file = fileIn(dataFolder);
    const QByteArray path = QFile::encodeName(file);
    // O_NOFOLLOW: a link put in its place is not followed to some other file to lock.
    // O_NONBLOCK: a FIFO or device put in its place is not waited on; its kind is checked below.
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.constData(), flags);
    bool made = false;
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.constData(), flags | O_CREAT | O_EXCL, 0600);
        made = fd >= 0;
        if (fd < 0 && errno == EEXIST)
            fd = ::open(path.constData(), flags);  // another program made it a moment ago
    }
    if (fd < 0) {
        refuse(fileRefusalSentence(FileCheck{FileRefusal::Unreadable, {}, 0, -1}, file),
               QString::fromLocal8Bit(std::strerror(errno)));
        return Result::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        refuse(fileRefusalSentence(FileCheck{FileRefusal::Unreadable, {}, 0, -1}, file),
               QString::fromLocal8Bit(std::strerror(err)));
        return Result::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        refuse(fileRefusalSentence(FileCheck{FileRefusal::NotAFile, {}, 0, -1}, file));
        return Result::Failed;
    }
    // The umask narrowed the mode given at the open; fchmod sets it as it is meant. A file an
    // older copy made 0600 is brought in line too, by its owner, the only one who may.
    const mode_t mode = databaseMode(dataFolder);
    const bool adjust = made || (st.st_uid == ::geteuid() && (st.st_mode & 0666) != mode);
    if (adjust && ::fchmod(fd, mode) != 0) {
        const int err = errno;
        ::close(fd);
        refuse(QStringLiteral("%1 파일의 권한을 데이터베이스 파일과 같게 맞출 수 없습니다.")
                   .arg(QDir::toNativeSeparators(file)),
               QString::fromLocal8Bit(std::strerror(err)));
        return Result::Failed;
    }
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Result::Busy;
        refuse(QStringLiteral("%1 파일을 잠글 수 없습니다.").arg(QDir::toNativeSeparators(file)),
               QString::fromLocal8Bit(std::strerror(err)));
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Taken;
}

QString DatabaseUsers::problem() const
{
    return withDetail(problem_, detail_);
}

void DatabaseUsers::refuse(const QString &sentence, const QString &detail)
{
    release();
    problem_ = sentence;
    detail_ = detail;
}

void DatabaseUsers::release()
{
    if (fd_ >= 0)
        ::close(fd_);  // closing drops the lock
    fd_ = -1;
}
