#include "app/Startup.h"

#include "data/DbError.h"
#include "data/DetailLine.h"
#include "data/LockFile.h"
#include "data/SafeOpen.h"
#include "data/TdmZeze.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Startup {

QString programFolderOf(const QString &executablePath)
{
    QString folder = QFileInfo(executablePath).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

namespace {

const QString kEnds = QStringLiteral("\r프로그램을 종료합니다.");
const QString kLockName = QStringLiteral("zezepay-noDuplicate.lock");

QString systemText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

}  // namespace

QString privateFolderProblem(const QString &folder)
{
    const QString sentence =
        QStringLiteral("실행 잠금 폴더 %1 은(는) 현재 사용자만 쓸 수 있는 폴더가 아니어서 쓸 수 없습니다.")
            .arg(QDir::toNativeSeparators(folder))
        + kEnds;
    struct stat st {};
    // lstat: a link planted under the folder's name would lead somewhere else.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return withDetail(sentence, systemText(errno));
    if (!S_ISDIR(st.st_mode))
        return withDetail(sentence, QStringLiteral("not a directory"));
    if (st.st_uid != ::geteuid())
        return withDetail(sentence, QStringLiteral("owned by uid %1, not %2").arg(st.st_uid).arg(::geteuid()));
    if ((st.st_mode & 077) != 0)
        return withDetail(sentence, QStringLiteral("mode %1, not 0700").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return {};
}

LockFolder instanceLockFolder()
{
    // A relative value is no runtime folder (it would depend on where the program started).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return {runtime, privateFolderProblem(runtime)};
    // Without one the folder is made for the purpose, closed to others; one that is there
    // already must be ours and closed, or someone else could have made it to plant the lock.
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("zezepay-%1").arg(::geteuid()));
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST)
        return {own, withDetail(QStringLiteral("실행 잠금 폴더 %1 을(를) 만들 수 없습니다.")
                                        .arg(QDir::toNativeSeparators(own))
                                    + kEnds,
                                systemText(errno))};
    return {own, privateFolderProblem(own)};
}

InstanceLock::InstanceLock() : InstanceLock(instanceLockFolder()) {}

InstanceLock::InstanceLock(const LockFolder &folder)
    : path_(QDir(folder.path).filePath(kLockName)), problem_(folder.problem), lock_(path_)
{
}

InstanceLock::InstanceLock(const QString &path) : path_(path), lock_(path) {}

bool InstanceLock::acquire()
{
    if (!problem_.isEmpty())
        return false;  // the folder is not one the lock may be kept in
    // Anything but a lock file under its name is not read (a FIFO would keep start-up waiting).
    if (const FileCheck check = checkRegularIfPresent(path_); !check.ok()) {
        problem_ = fileRefusalMessage(check, path_, kEnds);
        return false;
    }
    // The copy holding the lock may run for days: only a lock whose process has died (or a file
    // that names no process and that nobody holds) is stale, never one that is merely old.
    if (takeLockFile(lock_, path_))
        return true;
    switch (lock_.error()) {
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        return false;  // another copy of this user runs: it ends without a word
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
        break;
    }
    // QLockFile does not say why; the folder usually does.
    const QString folder = QFileInfo(path_).absolutePath();
    QString cause = lock_.error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                : QStringLiteral("the lock file cannot be written");
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        cause = folder + QStringLiteral(": ") + systemText(errno);
    problem_ = withDetail(QStringLiteral("실행 잠금 화일 %1을(를) 만들 수 없습니다.").arg(path_) + kEnds, cause);
    return false;
}

bool openWorkplace(TdmZeze &dm, const Inform &inform)
{
    const OpenResult result = dm.open();
    if (!result.ok()) {
        inform(result.message);
        return false;
    }
    if (!result.notice.isEmpty())
        inform(result.notice);
    return true;
}

bool hasUsers(TdmZeze &dm)
{
    try {
        QSqlQuery q = dm.qryOpen(QStringLiteral("select count(*) from ZezePass"));
        return q.next() && q.value(0).toInt() > 0;
    } catch (const DbError &) {
        // An unreadable user table must not open the program without a login: the login
        // dialog then refuses every id.
        return true;
    }
}

}  // namespace Startup
