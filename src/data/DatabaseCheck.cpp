#include "data/DatabaseCheck.h"

#include "data/DbError.h"
#include "data/LaterAdditions.h"
#include "data/PathKind.h"
#include "data/SafeOpen.h"
#include "data/Schema.h"
#include "data/SqlEngine.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>

namespace {

// How long a statement waits for another program's lock before it reports the file in use.
const QString kBusyWait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");

// Table name -> column names of the schema, taken from the schema itself built in memory.
QHash<QString, QStringList> schemaColumns()
{
    QHash<QString, QStringList> columns;
    const QString name = QStringLiteral("ZezeSchema-") + QUuid::createUuid().toString();
    {
        QSqlDatabase mem = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        mem.setDatabaseName(QStringLiteral(":memory:"));
        QString error;
        if (mem.open() && Schema::createZeze(mem, &error)) {
            for (const QString &table : Schema::zezeTables())
                columns.insert(table, Schema::columnsOf(mem, table));
        }
        mem.close();
    }
    QSqlDatabase::removeDatabase(name);
    return columns;
}

} // namespace

QSqlDatabase openDataFile(const QString &path, const QString &connectionName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // No path is no file: the engine would take the bare options for a name and make that file.
    if (path.trimmed().isEmpty())
        return db;
    // The engine reads the file and its journal at once: a FIFO or device there would hang it.
    if (QString which; !checkDatabaseFiles(path, &which).ok())
        return db;
    // mode=rw: opened for writing but never created, so a file that vanished is not made anew.
    QUrl url = QUrl::fromLocalFile(path);
    url.setQuery(QStringLiteral("mode=rw"));
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db.setConnectOptions(kBusyWait + QStringLiteral(";QSQLITE_OPEN_URI"));
    db.open();
    return db;
}

QString zezeDatabaseProblem(const QSqlDatabase &db)
{
    if (const QString problem = integrityProblem(db, false); !problem.isEmpty())
        return QStringLiteral("quick_check: ") + problem;

    const QHash<QString, QStringList> expected = schemaColumns();
    if (expected.isEmpty())
        return QStringLiteral("the schema of the program cannot be read");
    const QStringList present = db.tables(QSql::Tables);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString &table = it.key();
        if (isLaterAddition(table))
            continue;
        if (!present.contains(table, Qt::CaseInsensitive))
            return QStringLiteral("no table ") + table;
        const QStringList has = Schema::columnsOf(db, table);
        for (const QString &column : it.value()) {
            if (!has.contains(column, Qt::CaseInsensitive) && !isLaterAddition(table, column))
                return QStringLiteral("no column %1.%2").arg(table, column);
        }
    }
    return {};
}

bool isZezeDatabase(const QString &path, QString *reason)
{
    QString why;
    if (pathKind(path) != PathKind::Regular) {
        why = QStringLiteral("not a regular file");
    } else {
        const QString name = QStringLiteral("ZezeCheck-") + QUuid::createUuid().toString();
        {
            QSqlDatabase db = openDataFile(path, name);
            if (!db.isOpen()) {
                why = db.lastError().text();
            } else {
                try {
                    why = zezeDatabaseProblem(db);
                } catch (const DbError &e) {
                    why = e.driverText();
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (reason)
        *reason = why;
    return why.isEmpty();
}
