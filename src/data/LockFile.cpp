#include "data/LockFile.h"

#include "data/PathKind.h"
#include "data/SafeOpen.h"

#include <QFile>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// Removes the file when no process holds it locked. The owner takes its lock before writing
// its name, so a file caught half-written is still held and stays.
void removeUnheld(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;  // gone already, or not ours to open: QLockFile then reports it held
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(native.constData());
    ::close(fd);
#else
    QFile::remove(path);  // an owner that has the file open keeps it from being removed
#endif
}

} // namespace

bool lockFileNamesOwner(const QString &path)
{
    QFile f;
    if (!openRegularFile(f, path).ok())
        return false;  // never read a FIFO or device put in its place: it would block
    const QList<QByteArray> lines = f.read(4096).split('\n');
    if (lines.size() < 2)
        return false;
    bool ok = false;
    const qint64 pid = lines.first().trimmed().toLongLong(&ok);
    return ok && pid > 0;
}

bool takeLockFile(QLockFile &lock, const QString &path)
{
    lock.setStaleLockTime(0);
    // QLockFile reads a file it finds under the name, and a FIFO there would keep it waiting.
    if (!checkRegularIfPresent(path).ok())
        return false;
    if (lock.tryLock(0))
        return true;
    if (lock.error() != QLockFile::LockFailedError || pathKind(path) != PathKind::Regular
        || lockFileNamesOwner(path))
        return false;  // a live owner, or something that is not a lock file of ours to remove
    removeUnheld(path);
    return lock.tryLock(0);
}
