#include "data/DatabaseCheck.h"

#include "data/DbError.h"
#include "data/LaterAdditions.h"
#include "data/PathKind.h"
#include "data/SafeOpen.h"
#include "data/Schema.h"
#include "data/SchemaShape.h"
#include "data/SqlEngine.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>

namespace {

// How long a statement waits for another program's lock before it reports the file in use.
const QString kBusyWait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");

// The journal mode the program leaves its file in: the engine's rollback journal, which it
// never changes. A file in another mode keeps its latest rows beside it (-wal), where a copy
// of the file alone does not find them.
const QString kJournalMode = QStringLiteral("delete");

// Runs make on a database in memory of its own; what it returns, or throws DbError.
template <class Make>
SchemaShape shapeInMemory(Make make)
{
    const QString name = QStringLiteral("ZezeSchema-") + QUuid::createUuid().toString();
    SchemaShape shape;
    QString error;
    {
        QSqlDatabase mem = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        mem.setDatabaseName(QStringLiteral(":memory:"));
        try {
            if (mem.open() && Schema::createZeze(mem, &error)) {
                make(mem);
                shape = SchemaShape::read(mem);
            } else {
                error = QStringLiteral("the schema of the program cannot be built: ") + error
                        + mem.lastError().text();
            }
        } catch (const DbError &e) {
            error = e.driverText();
        }
        mem.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw DbError(error, QStringLiteral("schema"));
    return shape;
}

// The make of the schema as written.
SchemaShape writtenShape()
{
    return shapeInMemory([](QSqlDatabase &) {});
}

// The shapes a file of ours may have: the schema as written, and an older file after the
// later additions were added to it (a column at the end, a table in the addition's own words).
QList<SchemaShape> zezeShapes()
{
    const SchemaShape written = writtenShape();
    const SchemaShape added = shapeInMemory([&written](QSqlDatabase &mem) {
        QSqlQuery q(mem);
        for (const SchemaShape::Table &t : written.tables) {
            QStringList drops;
            if (isLaterAddition(t.name))
                drops << QStringLiteral("drop table \"%1\"").arg(t.name);
            else
                for (const SchemaShape::Column &c : t.columns)
                    if (isLaterAddition(t.name, c.name))
                        drops << QStringLiteral("alter table \"%1\" drop column \"%2\"").arg(t.name, c.name);
            for (const QString &sql : drops)
                if (!q.exec(sql))
                    throw DbError(q.lastError(), sql);
        }
        addLaterAdditions(mem);
    });
    return {written, added};
}

bool mayLackTable(const QString &table) { return isLaterAddition(table); }
bool mayLackColumn(const QString &table, const QString &column)
{
    return !isLaterAddition(table) && isLaterAddition(table, column);
}

// On a server the tables and their columns are checked by name; its catalog has its own types
// and keys (the rowid column, identities), not the file's.
QString serverTablesProblem(const QSqlDatabase &db)
{
    const SchemaShape written = writtenShape();
    const QStringList present = db.tables(QSql::Tables);
    for (const SchemaShape::Table &t : written.tables) {
        const QString &table = t.name;
        if (isLaterAddition(table))
            continue;
        if (!present.contains(table, Qt::CaseInsensitive))
            return QStringLiteral("테이블 %1 이(가) 없습니다").arg(table);
        const QStringList has = Schema::columnsOf(db, table);
        for (const SchemaShape::Column &c : t.columns) {
            if (!has.contains(c.name, Qt::CaseInsensitive) && !isLaterAddition(table, c.name))
                return QStringLiteral("열 %1.%2 이(가) 없습니다").arg(table, c.name);
        }
    }
    return {};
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
    if (engineOf(db) == SqlEngine::Server)
        return serverTablesProblem(db);
    if (const QString problem = integrityProblem(db, false); !problem.isEmpty())
        return QStringLiteral("quick_check: ") + problem;
    const ShapeAllowance allowance{kJournalMode, mayLackTable, mayLackColumn};
    return describeDifferences(shapeDifferences(SchemaShape::read(db), zezeShapes(), allowance));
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
