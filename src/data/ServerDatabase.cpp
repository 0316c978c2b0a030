#include "data/ServerDatabase.h"

#include "data/Schema.h"
#include "data/SqlEngine.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

QString driverText(const QSqlError &e)
{
    return (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
}

// A database name is an identifier and cannot be bound: it goes in double quotes, its own
// quotes doubled, and so keeps its case exactly as libpq's dbname does.
QString quotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Runs fn on a connection to the server's maintenance database.
template <typename Fn>
bool onMaintenance(const ServerSettings &settings, QString *error, Fn fn)
{
    const QString name = QStringLiteral("ZezeServerAdmin-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase admin = openServer(settings, name, QStringLiteral("postgres"));
        if (!admin.isOpen())
            *error = serverUnreachableMessage(settings, driverText(admin.lastError()));
        else
            ok = fn(admin);
        admin.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

}  // namespace

QSqlDatabase openOrCreateServerDatabase(const ServerSettings &settings, const QString &connectionName,
                                        bool *created, QString *error)
{
    *created = false;
    if (!serverDriverAvailable()) {
        *error = serverDriverMissingMessage();
        return {};
    }
    QSqlDatabase db = openServer(settings, connectionName);
    if (db.isOpen())
        return db;
    const QString firstFailure = driverText(db.lastError());
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);

    bool made = false;
    const bool asked = onMaintenance(settings, error, [&](QSqlDatabase &admin) {
        QSqlQuery q(admin);
        q.prepare(QStringLiteral("select 1 from pg_database where datname = ?"));
        q.addBindValue(settings.database);
        if (!q.exec()) {
            *error = serverUnreachableMessage(settings, driverText(q.lastError()));
            return false;
        }
        // raw read: the server's catalog of databases
        if (q.next()) {  // it exists: the first refusal was about something else
            *error = serverUnreachableMessage(settings, firstFailure);
            return false;
        }
        const QString sql = QStringLiteral("create database %1 template template0 encoding 'UTF8' "
                                           "lc_collate 'C' lc_ctype 'C'")
                                .arg(quotedName(settings.database));
        if (!q.exec(sql)) {
            *error = QStringLiteral("서버 %1 에 데이터베이스를 만들 수 없습니다.\r%2")
                         .arg(settings.describe(), driverText(q.lastError()));
            return false;
        }
        made = true;
        return true;
    });
    if (!asked)
        return {};
    *created = made;
    db = openServer(settings, connectionName);
    if (!db.isOpen())
        *error = serverUnreachableMessage(settings, driverText(db.lastError()));
    return db;
}

bool dropServerDatabase(const ServerSettings &settings, QString *error)
{
    return onMaintenance(settings, error, [&](QSqlDatabase &admin) {
        QSqlQuery q(admin);
        if (q.exec(QStringLiteral("drop database if exists %1").arg(quotedName(settings.database))))
            return true;
        *error = driverText(q.lastError());
        return false;
    });
}

QStringList zezeTablesPresent(const QSqlDatabase &db)
{
    const QStringList present = db.tables(QSql::Tables);
    QStringList found;
    for (const QString &name : Schema::zezeTables())
        if (present.contains(name, Qt::CaseInsensitive))
            found << name;
    return found;
}
