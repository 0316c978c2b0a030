#include "data/MonthLock.h"

#include "data/DbError.h"
#include "data/SqlEngine.h"
#include "data/TdmZeze.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The first half of every key, so that the program's locks stay apart from any other use of
// advisory locks on the same server. Month keys are yyyymm; all months is 0.
constexpr int kMonthLockSpace = 0x5a4d;
constexpr int kAllMonths = 0;

bool onServer(TdmZeze &dm)
{
    return engineOf(dm.ZezeConn()) == SqlEngine::Server;
}

QString lockSql(const char *function)
{
    return QStringLiteral("select %1(cast(? as integer), cast(? as integer))").arg(QLatin1String(function));
}

void take(TdmZeze &dm, const char *function, int key)
{
    dm.qryOpen(lockSql(function), {kMonthLockSpace, key});
}

}  // namespace

void lockMonth(TdmZeze &dm, const QString &month)
{
    if (!onServer(dm))
        return;
    static const QRegularExpression yearMonth(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch m = yearMonth.match(month);
    if (!m.hasMatch()) {
        // No key to share: keep everyone else out rather than run unguarded.
        lockAllMonths(dm);
        return;
    }
    take(dm, "pg_advisory_xact_lock_shared", kAllMonths);
    take(dm, "pg_advisory_xact_lock", m.captured(1).toInt() * 100 + m.captured(2).toInt());
}

void lockAllMonths(TdmZeze &dm)
{
    if (onServer(dm))
        take(dm, "pg_advisory_xact_lock", kAllMonths);
}

void lockAllMonths(const QSqlDatabase &db)
{
    if (engineOf(db) != SqlEngine::Server)
        return;
    const QString sql = lockSql("pg_advisory_xact_lock");
    QSqlQuery q(db);
    q.prepare(sql);
    q.addBindValue(kMonthLockSpace);
    q.addBindValue(kAllMonths);
    if (!q.exec())
        throw DbError(q.lastError(), sql);
}
