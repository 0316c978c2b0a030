#include "app/Startup.h"

#include "data/DbError.h"
#include "data/LockFile.h"
#include "data/TdmZeze.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Startup {

QString programFolderOf(const QString &executablePath)
{
    QString folder = QFileInfo(executablePath).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString instanceLockPath()
{
#ifdef Q_OS_UNIX
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("zezepay-noDuplicate-%1.lock").arg(::getuid()));
#else
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("zezepay-noDuplicate.lock"));
#endif
}

InstanceLock::InstanceLock(const QString &path) : path_(path), lock_(path) {}

bool InstanceLock::acquire()
{
    // The copy holding the lock may run for days: only a lock whose process has died (or a file
    // that names no process and that nobody holds) is stale, never one that is merely old.
    return takeLockFile(lock_, path_);
}

QString InstanceLock::problem() const
{
    switch (lock_.error()) {
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        return {};
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("실행 잠금 화일 %1을(를) 만들 수 없습니다.\r프로그램을 종료합니다.").arg(path_);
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
