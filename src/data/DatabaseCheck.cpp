#include "data/DatabaseCheck.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// The tables read while the data module opens: without them the file is not ours.
const char *const kCoreTables[] = {"SaWon", "SuDang", "JikJong", "Dept", "Posi", "HoBong"};

QString check(QSqlDatabase &db)
{
    if (!db.open())
        return db.lastError().text();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return q.lastError().text();
    if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        return QStringLiteral("quick_check: ") + q.value(0).toString();
    if (!q.exec(QStringLiteral("select name from sqlite_master where type = 'table'")))
        return q.lastError().text();
    QSet<QString> tables;
    while (q.next())
        tables.insert(q.value(0).toString().toLower());
    for (const char *name : kCoreTables) {
        if (!tables.contains(QString::fromLatin1(name).toLower()))
            return QStringLiteral("no table ") + QLatin1String(name);
    }
    return {};
}

} // namespace

bool isZezeDatabase(const QString &path, QString *reason)
{
    const QString name = QStringLiteral("ZezeCheck-") + QUuid::createUuid().toString();
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        why = check(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (reason)
        *reason = why;
    return why.isEmpty();
}
