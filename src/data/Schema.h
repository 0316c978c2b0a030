#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The database's tables as written in the schema resources (":/schema/zeze.sql" for ZEZE.MDB,
// ":/schema/common.sql" for Common.mdb). Those files are the only definition; everything here
// reads them.
namespace Schema {

// Runs the whole ZEZE.MDB schema on db in one transaction. On failure nothing is left behind,
// false is returned and *error (when given) holds the failing statement's message.
bool createZeze(QSqlDatabase &db, QString *error);
// The same for the postal-code table of Common.mdb.
bool createCommon(QSqlDatabase &db, QString *error);

// Runs a script of statements (each ending with ';' at a line end, "--" lines ignored) in one
// transaction; rolls back on the first failure.
bool runScript(QSqlDatabase &db, const QString &script, QString *error);
// The statements of a script, without their ';' and comment lines.
QStringList statements(const QString &script);

// The statements of the ZEZE.MDB schema that create a table and its indexes.
QStringList zezeStatementsOf(const QString &table);

// Table names in the order the schema creates them.
QStringList zezeTables();
QStringList commonTables();

// Tables of zezeTables() that db lacks (names compared without regard to case, as the
// engine does). Empty for a database of ours.
QStringList missingZezeTables(const QSqlDatabase &db);
// The column names of a table of db, in table order; empty when there is no such table.
QStringList columnsOf(const QSqlDatabase &db, const QString &table);

}  // namespace Schema
