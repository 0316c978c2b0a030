/*
 * Turns the file path a test names into a database: on the file engine the path itself, on the
 * server a database whose name is hashed from that path. For the server, serverFor() reads the
 * settings from the environment, puts in the derived name and enters it in one list for the whole
 * process. open() and davolText() go through it, and dropMadeDatabases() works the list off after
 * the last test. The trigger helpers only build SQL text, in the form of the engine behind the
 * connection they are given; the caller runs it.
 */
#include "support/TestEngine.h"

#include "data/ServerDatabase.h"
#include "data/SqlEngine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace TestEngine {

namespace {

// The server databases this test program made, dropped at its end. Test support only: one
// program, one list.
QStringList &madeDatabases()
{
    static QStringList made;
    return made;
}

QString databaseNameFor(const QString &path)
{
    // The path is made absolute and cleaned first, so "a/../x.db" and "x.db" name one database. A
    // relative path hangs on the working directory, which must not change between open() and
    // remove().
    const QByteArray key = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toUtf8();
    // The prefix and 24 hex digits make 27 characters, within PostgreSQL's limit of 63 bytes for a
    // name.
    return QStringLiteral("zt_")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(24));
}

ServerSettings baseSettings()
{
    ServerSettings s;
    const QString base = qEnvironmentVariable("ZEZE_TEST_PG");
    if (base.isEmpty()) {
        ADD_FAILURE() << "ZEZE_TEST_ENGINE=server 인데 ZEZE_TEST_PG가 없습니다. "
                         "tests/pg/with-postgres.sh 로 돌리세요.";
        return s;
    }
    if (!serverDriverAvailable()) {
        ADD_FAILURE() << serverDriverMissingMessage().toStdString();
        return s;
    }
    QString why;
    if (!serverSettingsFromConnInfo(base, &s, &why))
        ADD_FAILURE() << "ZEZE_TEST_PG: " << why.toStdString();
    return s;
}

QString sqlText(const QString &text)
{
    QString t = text;
    // Doubles each quote inside the text: it's becomes 'it''s'.
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

void dropOnServer(const QString &database)
{
    ServerSettings s = baseSettings();
    const QString conn = QStringLiteral("TestEngineDrop");
    {
        // PostgreSQL cannot drop the database a connection is on, so this one goes to "postgres"
        // instead.
        QSqlDatabase admin = openServer(s, conn, QStringLiteral("postgres"));
        if (!admin.isOpen()) {
            ADD_FAILURE() << "시험 서버에 닿지 못했습니다: " << admin.lastError().text().toStdString();
        } else {
            // A name may be listed though its database was never made, as after davolText() alone;
            // "if exists" lets that pass.
            QSqlQuery q(admin);
            // The test's own connections may still be open when it ends: force ends them.
            if (!q.exec(QStringLiteral("drop database if exists \"%1\" with (force)").arg(database)))
                ADD_FAILURE() << "시험 데이터베이스 " << database.toStdString()
                              << "를 지우지 못했습니다: " << q.lastError().text().toStdString();
        }
        admin.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed, hence the
    // inner block.
    QSqlDatabase::removeDatabase(conn);
}

}  // namespace

bool onServer()
{
    // Read once, so a later change of the variable has no effect; unset or any other value means
    // files.
    static const bool server = qEnvironmentVariable("ZEZE_TEST_ENGINE") == QLatin1String("server");
    return server;
}

ServerSettings serverFor(const QString &path)
{
    ServerSettings s = baseSettings();
    s.database = databaseNameFor(path);
    // Whoever makes it (a fixture, the program's folder creator, zezectl), it goes at the end.
    if (!madeDatabases().contains(s.database))
        madeDatabases() << s.database;
    return s;
}

QSqlDatabase open(const QString &path, const QString &connectionName)
{
    if (!onServer()) {
        // A failed open is not reported here, unlike on the server: the caller sees it by
        // isOpen().
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        db.open();
        return db;
    }
    const ServerSettings s = serverFor(path);
    bool created = false;  // either way it is dropped at the end (serverFor listed it)
    QString why;
    QSqlDatabase db = openOrCreateServerDatabase(s, connectionName, &created, &why);
    if (!db.isOpen())
        ADD_FAILURE() << why.toStdString();
    return db;
}

void remove(const QString &path)
{
    if (!onServer()) {
        QFile::remove(path);
        return;
    }
    // The name is derived without serverFor(), which would list it again. Once dropped it leaves
    // the list; a later open() of the same path puts it back.
    const QString database = databaseNameFor(path);
    dropOnServer(database);
    madeDatabases().removeAll(database);
}

QByteArray davolText(const QString &dataDir, const QString &databasePath)
{
    QByteArray text = "[DAVOL]\r\nDATAPATH=" + dataDir.toUtf8() + "\r\n";
    if (onServer()) {
        // Asking for the settings also lists the database, so one the program makes from these
        // lines is dropped at the end too.
        const ServerSettings s = serverFor(databasePath);
        text += "[SERVER]\r\nHOST=" + s.host.toUtf8() + "\r\nPORT=" + QByteArray::number(s.port)
                + "\r\nDATABASE=" + s.database.toUtf8() + "\r\nUSER=" + s.user.toUtf8() + "\r\n";
    }
    return text;
}

QStringList failingTrigger(const QSqlDatabase &db, const QString &name, const QString &kind,
                           const QString &table, const QString &message, const QString &condition)
{
    // SQLite takes the condition as a "when" clause and the failure inside the trigger itself, so
    // one statement is enough.
    if (engineOf(db) == SqlEngine::File) {
        return {QStringLiteral("create trigger %1 before %2 on %3 %4 begin select raise(abort, %5); end")
                    .arg(name, kind, table,
                         condition.isEmpty() ? QString() : QStringLiteral("when ") + condition,
                         sqlText(message))};
    }
    const QString test = condition.isEmpty() ? QStringLiteral("true") : condition;
    // The function must come first, since the trigger names it. The message is an argument to '%',
    // so a percent sign in it is printed as it stands. On a delete NEW is null and coalesce gives
    // OLD; a null result would make the server skip the row silently while the condition does not
    // hold.
    return {QStringLiteral("create or replace function %1_fails() returns trigger language plpgsql as "
                           "$f$ begin if %2 then raise exception '%', %3; end if; "
                           "return coalesce(new, old); end $f$")
                .arg(name, test, sqlText(message)),
            QStringLiteral("create trigger %1 before %2 on %3 for each row execute function %1_fails()")
                .arg(name, kind, table)};
}

QString dropTrigger(const QSqlDatabase &db, const QString &name, const QString &table)
{
    if (engineOf(db) == SqlEngine::File)
        return QStringLiteral("drop trigger %1").arg(name);
    // On PostgreSQL a trigger name belongs to its table, so the table is needed. The function
    // stays, and "create or replace" lets failingTrigger() use the name again.
    return QStringLiteral("drop trigger %1 on %2").arg(name, table);
}

void dropMadeDatabases()
{
    // With an empty list no connection is made.
    const QStringList made = madeDatabases();
    for (const QString &database : made)
        dropOnServer(database);
    madeDatabases().clear();
}

}  // namespace TestEngine
