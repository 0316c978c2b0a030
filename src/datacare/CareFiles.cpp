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
#include <cstdio>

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
