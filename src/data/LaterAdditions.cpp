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
    const char *sql;     // what adds it; fixed text, no value of the file goes into it
    const char *fill = nullptr;  // what fills a table just added, when it starts with a row
};

const Addition kAdditions[] = {
    // Closed months of the payroll.
    {"PayMonth", nullptr, "create table PayMonth(rMonth TEXT)"},
    // Local income tax of the daily wages.
    {"Payil", "TaxJu", "alter table Payil add column TaxJu NUMERIC DEFAULT 0"},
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
        const bool server = engineOf(db) == SqlEngine::Server;
        QString sql = QString::fromLatin1(a.sql);
        if (server)
            sql = Schema::forServer(sql);
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw DbError(q.lastError(), sql);
        if (a.fill && !q.exec(QString::fromLatin1(a.fill)))
            throw DbError(q.lastError(), QString::fromLatin1(a.fill));
    }
}
