#include "datacare/ServerBackup.h"

#include "data/DatabaseCheck.h"
#include "data/DbError.h"
#include "data/MonthLock.h"
#include "data/Schema.h"
#include "data/SqlEngine.h"
#include "datacare/CareFiles.h"
#include "datacare/ServerTables.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

namespace {

QString connectionName(const char *what)
{
    return QLatin1String(what) + QUuid::createUuid().toString();
}

QString unreachable(const ServerSettings &server, const QSqlDatabase &db)
{
    const QSqlError e = db.lastError();
    return serverUnreachableMessage(server, e.databaseText().isEmpty() ? e.text() : e.databaseText());
}

void exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(q.lastError(), sql);
}

void begin(QSqlDatabase &db)
{
    if (!db.transaction())
        throw DbError(db.lastError(), QStringLiteral("BEGIN"));
}

void commit(QSqlDatabase &db)
{
    if (!db.commit())
        throw DbError(db.lastError(), QStringLiteral("COMMIT"));
}

// The file's tables copied from the server; throws DbError.
void fill(QSqlDatabase &server, QSqlDatabase &file)
{
    begin(server);
    // One snapshot for every table, and nothing the backup could write by mistake.
    exec(server, QStringLiteral("set transaction isolation level repeatable read, read only"));
    begin(file);
    for (const QString &table : Schema::zezeTables())
        ServerTables::toFile(server, file, table);
    commit(file);
    server.rollback();  // read only: nothing to keep
}

// Every other session on this database counts, whatever program it is: it reads the rows
// being replaced. A program that has just closed its connection is still listed until its
// server process has ended, which takes a moment: such sessions are waited for, briefly.
int otherConnections(const QSqlDatabase &db)
{
    const QString sql = QStringLiteral("select count(*) from pg_stat_activity "
                                       "where datname = current_database() and pid <> pg_backend_pid()");
    const QString fresh = QStringLiteral("select pg_stat_clear_snapshot()");
    constexpr int kLooks = 20;       // 20 looks ...
    constexpr int kPauseMs = 100;    // ... 0.1 s apart: 2 s for a closing session to go
    int count = 0;
    for (int look = 0; look < kLooks; ++look) {
        QSqlQuery q(db);
        // Within a transaction the server keeps the list it read first; this reads it anew.
        if (!q.exec(fresh))
            throw DbError(q.lastError(), fresh);
        if (!q.exec(sql) || !q.next())  // raw read: the server's count of sessions, no stored row
            throw DbError(q.lastError(), sql);
        count = q.value(0).toInt();  // raw read: the server's count of sessions, used as a count
        if (count == 0)
            break;
        QThread::msleep(kPauseMs);
    }
    return count;
}

// Thrown when another connection keeps the restore out.
struct InUse {};

// The server's tables replaced by the file's; throws DbError, ServerTables::Refusal or InUse.
void replace(QSqlDatabase &server, const QSqlDatabase &file)
{
    begin(server);
    lockAllMonths(server);
    if (otherConnections(server) > 0)
        throw InUse{};
    const QStringList present = file.tables(QSql::Tables);
    for (const QString &table : Schema::zezeTables()) {
        exec(server, QStringLiteral("delete from %1").arg(sqlName(table)));
        // A table added after the backup was made stays empty, as a restored file gets it.
        if (present.contains(table, Qt::CaseInsensitive))
            ServerTables::toServer(file, server, table);
    }
    commit(server);
}

}  // namespace

namespace ServerBackup {

QString snapshot(const ServerSettings &server, const QString &dest)
{
    const QString serverName = connectionName("ServerBackupFrom-");
    const QString fileName = connectionName("ServerBackupTo-");
    QString why;
    {
        QSqlDatabase db = openServer(server, serverName);
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), fileName);
        file.setDatabaseName(dest);
        if (!db.isOpen()) {
            why = unreachable(server, db);
        } else if (QFile::exists(dest) || !file.open()) {
            why = dest;
        } else if (!Schema::createZeze(file, &why)) {
            why = dest + QStringLiteral("\r") + why;
        } else {
            try {
                fill(db, file);
            } catch (const DbError &e) {
                if (db.isOpen())
                    db.rollback();
                if (file.isOpen())
                    file.rollback();
                why = failureMessage(QStringLiteral("서버의 자료를 읽는 중에 오류가 발생했습니다."), e);
            }
        }
        file.close();
        db.close();
    }
    QSqlDatabase::removeDatabase(serverName);
    QSqlDatabase::removeDatabase(fileName);
    if (why.isEmpty() && !CareFiles::syncFile(dest))
        why = QStringLiteral("fsync ") + dest;
    if (!why.isEmpty())
        QFile::remove(dest);  // a partial copy is worth nothing
    return why;
}

QString load(const ServerSettings &server, const QString &backup, bool *inUse)
{
    *inUse = false;
    const QString serverName = connectionName("ServerRestoreTo-");
    const QString fileName = connectionName("ServerRestoreFrom-");
    QString why;
    {
        QSqlDatabase db = openServer(server, serverName);
        QSqlDatabase file = openDataFile(backup, fileName);
        if (!db.isOpen()) {
            why = unreachable(server, db);
        } else if (!file.isOpen()) {
            why = QStringLiteral("cannot open ") + backup + QStringLiteral("\r") + file.lastError().text();
        } else {
            try {
                replace(db, file);
            } catch (const InUse &) {
                db.rollback();
                *inUse = true;
            } catch (const ServerTables::Refusal &r) {
                db.rollback();
                why = r.message;
            } catch (const DbError &e) {
                db.rollback();
                why = failureMessage(QStringLiteral("서버에 자료를 쓰는 중에 오류가 발생했습니다."), e);
            }
        }
        file.close();
        db.close();
    }
    QSqlDatabase::removeDatabase(serverName);
    QSqlDatabase::removeDatabase(fileName);
    return why;
}

int otherUsers(const ServerSettings &server, QString *why)
{
    const QString name = connectionName("ServerUsers-");
    int count = -1;
    {
        QSqlDatabase db = openServer(server, name);
        if (!db.isOpen()) {
            *why = unreachable(server, db);
        } else {
            try {
                count = otherConnections(db);
            } catch (const DbError &e) {
                *why = failureMessage(QStringLiteral("서버에 연결된 사용자를 알 수 없습니다."), e);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

}  // namespace ServerBackup
