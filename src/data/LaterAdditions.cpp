#include "data/LaterAdditions.h"

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/SqlEngine.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

struct Addition {
    const char *table;
    const char *column;  // nullptr: the whole table
    // What adds it; fixed text, no value of the file goes into it. nullptr: the schema's own
    // statements of the table and its indexes.
    const char *sql;
    const char *fill = nullptr;  // what fills a table just added, when it starts with a row
};

const Addition kAdditions[] = {
    // Closed months of the payroll.
    {"PayMonth", nullptr, "create table PayMonth(rMonth TEXT)"},
    // Local income tax of the daily wages.
    {"Payil", "TaxJu", "alter table Payil add column TaxJu NUMERIC DEFAULT 0"},
    // How each pay amount was worked out, and the month's pay date and hours.
    {"PayCalc", nullptr, nullptr},
    {"PayCalcMonth", nullptr, nullptr},
    // The version of the tables.
    {"ZezeVersion", nullptr, "create table ZezeVersion(Version INTEGER NOT NULL)",
     "insert into ZezeVersion (Version) values (1)"},
};

bool same(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool hasTable(const QSqlDatabase &db, const char *table)
{
    for (const QString &t : db.tables())
        if (same(t, table))
            return true;
    return false;
}

bool hasColumn(const QSqlDatabase &db, const char *table, const char *column)
{
    for (const QString &c : Schema::columnsOf(db, QString::fromLatin1(table)))
        if (same(c, column))
            return true;
    return false;
}

void run(QSqlQuery &q, const QString &sql)
{
    if (!q.exec(sql))
        throw DbError(q.lastError(), sql);
}

}  // namespace

bool isLaterAddition(const QString &table, const QString &column)
{
    for (const Addition &a : kAdditions) {
        if (!same(table, a.table))
            continue;
        if (!a.column || (!column.isEmpty() && same(column, a.column)))
            return true;
    }
    return false;
}

void addLaterAdditions(const QSqlDatabase &db)
{
    for (const Addition &a : kAdditions) {
        const bool present = a.column ? hasColumn(db, a.table, a.column) : hasTable(db, a.table);
        if (present)
            continue;
        QStringList sqls = a.sql ? QStringList{QString::fromLatin1(a.sql)}
                                 : Schema::zezeStatementsOf(QString::fromLatin1(a.table));
        if (sqls.isEmpty())
            throw DbError(QStringLiteral("the schema does not create ") + QString::fromLatin1(a.table), {});
        const bool server = engineOf(db) == SqlEngine::Server;
        if (server)
            for (QString &sql : sqls)
                sql = Schema::forServer(sql);
        if (a.fill)
            sqls << QString::fromLatin1(a.fill);
        QSqlQuery q(db);
        if (server) {
            try {
                for (const QString &sql : sqls)
                    run(q, sql);
            } catch (const DbError &) {
                // Inside a transaction the caller's rollback takes the table back; outside one
                // each statement stood alone, so a table whose key failed is dropped again.
                // Either way the failure is what the caller reports.
                if (!a.column)
                    q.exec(QStringLiteral("drop table if exists ") + QString::fromLatin1(a.table));
                throw;
            }
            continue;
        }
        // A table and its indexes arrive together or not at all, so a file is never left with
        // the table but without its unique key.
        run(q, QStringLiteral("savepoint later_addition"));
        try {
            for (const QString &sql : sqls)
                run(q, sql);
        } catch (const DbError &) {
            // Taken back whole; the failure is what the caller reports.
            q.exec(QStringLiteral("rollback to later_addition"));
            q.exec(QStringLiteral("release later_addition"));
            throw;
        }
        run(q, QStringLiteral("release later_addition"));
    }
}
