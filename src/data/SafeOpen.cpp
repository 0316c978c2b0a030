/*
 * Opens and reads files only after making sure they are regular ones, and puts refusals into words
 * for the user. openChecked does the opening and all the tests on one descriptor; openRegularFile
 * hands that descriptor to a QFile, readRegularFile reads through it, and checkRegularFile closes
 * it again and keeps just the verdict. The FileCheck filled on the way carries the reason, size,
 * limit and system text that fileRefusalSentence and fileRefusalMessage later use.
 */
#include "data/SafeOpen.h"

#include "data/DetailLine.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// A descriptor of the regular file at path, blocking again, or -1 with *check saying why not.
int openChecked(const QString &path, qint64 maxSize, FileCheck *check)
{
    *check = FileCheck{};
    check->limit = maxSize;
    if (path.isEmpty()) {
        check->refusal = FileRefusal::Missing;
        return -1;
    }
    // O_NONBLOCK: opening a FIFO or a device returns at once instead of waiting for the other end.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno.
        const int err = errno;
        // ENOTDIR means that a parent in the path is itself a file, so nothing can exist below it.
        if (err == ENOENT || err == ENOTDIR) {
            check->refusal = FileRefusal::Missing;
        } else if (err == ENXIO || err == ENODEV) {
            check->refusal = FileRefusal::NotAFile;  // a socket, or a device with nothing behind it
        } else {
            check->refusal = FileRefusal::Unreadable;
            check->detail = systemText(err);
        }
        return -1;
    }
    struct stat st {};
    // Asks the descriptor, not the path: what is examined here is then the very file that gets
    // read, even if the name passes to another file meanwhile.
    if (::fstat(fd, &st) != 0) {
        check->refusal = FileRefusal::Unreadable;
        check->detail = systemText(errno);
        ::close(fd);
        return -1;
    }
    check->size = qint64(st.st_size);
    if (!S_ISREG(st.st_mode)) {
        check->refusal = FileRefusal::NotAFile;
        ::close(fd);
        return -1;
    }
    // A negative maxSize means no bound; a file of exactly maxSize bytes is accepted.
    if (maxSize >= 0 && check->size > maxSize) {
        check->refusal = FileRefusal::TooLarge;
        ::close(fd);
        return -1;
    }
    // A regular file: reads on it behave alike either way; cleared so that the descriptor is
    // what a plain open would have given.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        check->refusal = FileRefusal::Unreadable;
        check->detail = systemText(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

FileCheck openRegularFile(QFile &file, const QString &path, qint64 maxSize)
{
    FileCheck check;
    const int fd = openChecked(path, maxSize, &check);
    if (fd < 0)
        return check;
    // Once this succeeds the QFile owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        check.refusal = FileRefusal::Unreadable;
        check.detail = file.errorString();
        ::close(fd);
    }
    return check;
}

FileCheck readRegularFile(const QString &path, qint64 maxSize, QByteArray *bytes)
{
    // Emptied first, so a caller finds no old content after a refusal.
    bytes->clear();
    QFile file;
    FileCheck check = openRegularFile(file, path, maxSize);
    if (!check.ok())
        return check;
    // One byte past the bound tells a file that grew after it was measured.
    const QByteArray read = maxSize >= 0 ? file.read(maxSize + 1) : file.readAll();
    // A failed read may still return the bytes it got before the failure, so the error state is
    // asked before the data is accepted.
    if (file.error() != QFileDevice::NoError) {
        check.refusal = FileRefusal::Unreadable;
        check.detail = file.errorString();
    } else if (maxSize >= 0 && read.size() > maxSize) {
        check.refusal = FileRefusal::TooLarge;
        // Replaces the size measured at opening, which was within the limit. With a limit of 100
        // and a file that grew from 80 bytes, the message then says 101 rather than 80.
        check.size = read.size();
    } else {
        *bytes = read;
    }
    return check;
}

FileCheck checkRegularFile(const QString &path, qint64 maxSize)
{
    FileCheck check;
    const int fd = openChecked(path, maxSize, &check);
    if (fd >= 0)
        ::close(fd);
    return check;
}

FileCheck checkRegularIfPresent(const QString &path)
{
    // Only absence is forgiven, by a fresh FileCheck that counts as ok; a folder, a pipe or an
    // unreadable file keeps its refusal.
    FileCheck check = checkRegularFile(path);
    if (check.refusal == FileRefusal::Missing)
        check = FileCheck{};
    return check;
}

QString fileRefusalSentence(const FileCheck &check, const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (check.refusal) {
    case FileRefusal::None:
        return {};
    case FileRefusal::Missing:
        return QStringLiteral("%1 파일이 없습니다.").arg(name);
    case FileRefusal::NotAFile:
        return QStringLiteral("%1 은(는) 일반 파일이 아니어서(폴더, 장치, 파이프 등) 열 수 없습니다.")
            .arg(name);
    case FileRefusal::TooLarge:
        return QStringLiteral("%1 파일이 너무 큽니다(%2바이트). %3바이트가 넘는 파일은 읽지 않습니다.")
            .arg(name)
            .arg(check.size)
            .arg(check.limit);
    case FileRefusal::Unreadable:
        break;
    }
    return QStringLiteral("%1 파일을 열 수 없습니다. 파일의 권한을 확인하세요.").arg(name);
}

QString fileRefusalMessage(const FileCheck &check, const QString &path, const QString &closing)
{
    // The checks here fill detail only for Unreadable; the other refusals are explained by their
    // sentence alone.
    return withDetail(fileRefusalSentence(check, path) + closing, check.detail);
}

FileCheck checkDatabaseFiles(const QString &databasePath, QString *which)
{
    *which = databasePath;
    FileCheck check = checkRegularFile(databasePath);
    if (!check.ok())
        return check;
    // SQLite opens these companions by itself along with the database, so they are checked
    // beforehand. They may be absent, unlike the database, but whatever bears their name must be a
    // regular file.
    for (const char *suffix : {"-journal", "-wal"}) {
        *which = databasePath + QLatin1String(suffix);
        check = checkRegularIfPresent(*which);
        if (!check.ok())
            return check;
    }
    // On a refusal which still names the file at fault; empty means that all passed.
    which->clear();
    return check;
}
