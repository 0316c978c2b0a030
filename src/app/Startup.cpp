#include "app/Startup.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>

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
    return QDir(QDir::tempPath()).filePath(QStringLiteral("zezepay-noDuplicate.lock"));
}

InstanceLock::InstanceLock(const QString &path) : lock_(path)
{
    // The copy holding the lock may run for days: only a lock whose process has died is stale,
    // never one that is merely old.
    lock_.setStaleLockTime(0);
}

bool InstanceLock::acquire()
{
    return lock_.tryLock(0);
}

void setKoreanLocale()
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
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
