#include "datacare/CareFiles.h"

#include "data/DataFolder.h"
#include "data/DatabaseCheck.h"
#include "data/DbError.h"
#include "data/DetailLine.h"
#include "data/SafeOpen.h"
#include "data/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Runs work on a connection of its own to the file at path; "" or why it failed.
template <class Work>
QString onConnection(const QString &path, Work work)
{
    QString why;
    const QString name = QStringLiteral("ZezeCare-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = openDataFile(path, name);
        QString which;
        if (const FileCheck check = checkDatabaseFiles(path, &which); !check.ok()) {
            why = fileRefusalMessage(check, which);  // left unopened: the engine would hang on it
        } else if (!db.isOpen()) {
            why = db.lastError().text().trimmed().isEmpty()
                      ? withDetail(QStringLiteral("데이터베이스 화일을 열 수 없습니다."), path)  // never read as success
                      : dbFailureCause(db.lastError());
        } else {
            try {
                why = work(db);
            } catch (const DbError &e) {
                why = e.cause();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return why;
}

QString exec(const QSqlDatabase &db, const QString &sql, const QVariant &bind = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        return dbFailureCause(q.lastError());
    if (bind.isValid())
        q.addBindValue(bind);
    return q.exec() ? QString() : dbFailureCause(q.lastError());
}

}  // namespace

namespace CareFiles {

NewFile::NewFile(const QString &path) : path_(path)
{
    // Made as any new file of the user is (the umask decides), as the engine makes its files.
    fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    made_ = fd_ >= 0;
    if (!made_)
        fail();
}

NewFile::~NewFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Only a file this object made is removed: a failed O_EXCL open made none.
    if (made_ && !finished_)
        ::unlink(QFile::encodeName(path_).constData());
}

bool NewFile::fail()
{
    const int err = errno;
    full_ = err == ENOSPC || err == EDQUOT;
    error_ = QString::fromLocal8Bit(std::strerror(err));
    return false;
}

bool NewFile::write(const char *data, qint64 size)
{
    if (fd_ < 0)
        return false;
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;  // a write that takes nothing has run out of room
            return fail();
        }
        data += n;
        size -= n;
    }
    return true;
}

bool NewFile::finish()
{
    if (fd_ < 0)
        return false;
    // A disk that fills while delayed writes land tells it here, as ENOSPC.
    const bool synced = ::fsync(fd_) == 0 || fail();
    const bool closed = ::close(fd_) == 0 || fail();
    fd_ = -1;
    finished_ = synced && closed;
    return finished_;
}

QString copyFile(const QString &from, const QString &to, bool *full)
{
    if (full)
        *full = false;
    // A FIFO in a backup's place is not waited on: its kind is seen before anything is read.
    QFile in;
    if (const FileCheck check = openRegularFile(in, from); !check.ok())
        return fileRefusalSentence(check, from);
    NewFile out(to);
    QString why;
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            why = in.errorString();
            break;
        }
        if (n == 0) {
            if (!out.finish())
                why = out.error();
            break;
        }
        if (!out.write(buffer, n)) {
            why = out.error();
            break;
        }
    }
    if (full)
        *full = out.full();
    return why;
}

QString databaseIn(const QString &dataFolder)
{
    return findFileNoCase(dataFolder, QStringLiteral("ZEZE.MDB"));
}

QString tempNameIn(const QString &folder, const QString &base)
{
    return WorkFiles::nameIn(folder, base);
}

void removeLeftovers(const QString &folder)
{
    WorkFiles::removeLeftovers(folder);
}

bool syncFile(const QString &path)
{
    return WorkFiles::syncFile(path);
}

bool syncFolder(const QString &folder)
{
    return WorkFiles::syncFolder(folder);
}

bool replace(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    return syncFolder(QFileInfo(to).path());
}

qint64 freeSpace(const QString &folder)
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
        return -1;
    // What an ordinary user may still write, not what only the administrator may.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(cb, Qt::CaseInsensitive) == 0;
}

QString resolveJournal(const QString &path)
{
    return onConnection(path, [](const QSqlDatabase &db) {
        return exec(db, QStringLiteral("select count(*) from sqlite_master"));
    });
}

QString problemOf(const QString &path)
{
    return onConnection(path, [](const QSqlDatabase &db) -> QString {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
            return q.lastError().text();
        if (!q.next())  // raw read: PRAGMA's verdict on the file
            return QStringLiteral("integrity_check: no result");
        // raw read: PRAGMA's verdict on the file
        if (const QString verdict = q.value(0).toString(); verdict != QLatin1String("ok"))
            return QStringLiteral("integrity_check: ") + verdict;
        q.finish();
        return zezeDatabaseProblem(db);
    });
}

QString snapshot(const QString &source, const QString &dest)
{
    const QString why = onConnection(source, [&dest](const QSqlDatabase &db) {
        return exec(db, QStringLiteral("VACUUM INTO ?"), dest);
    });
    if (why.isEmpty() && syncFile(dest))
        return {};
    QFile::remove(dest);  // a partial or unsynced copy is worth nothing
    return why.isEmpty() ? QStringLiteral("fsync ") + dest : why;
}

}  // namespace CareFiles
