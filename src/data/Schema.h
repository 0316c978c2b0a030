#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The database's tables as written in the schema resources (":/schema/zeze.sql" for ZEZE.MDB,
// ":/schema/common.sql" for Common.mdb). Those files are the only definition; everything here
// reads them.
namespace Schema {

// The schema is written for the file engine. On a server (SqlEngine::Server) the same
// statements run in its dialect: INTEGER is bigint, REAL double precision, an autonumber an
// identity column, and every table has a column rowid (an identity) standing in for the
// file's implicit row number, so the statements that use rowid keep one form on both engines.
// Names are unquoted and fold to lower case there; the quoted ones keep their case on both.
QString forServer(const QString &statement);

// The version the tables of this program have (ZezeVersion).
inline constexpr int kSchemaVersion = 1;

// Runs the whole ZEZE.MDB schema on db in one transaction. On failure nothing is left behind,
// false is returned and *error (when given) holds the failing statement's message.
bool createZeze(QSqlDatabase &db, QString *error);
// The same inside a transaction the caller began and ends.
bool createZezeInTransaction(QSqlDatabase &db, QString *error);
// The same for the postal-code table of Common.mdb.
bool createCommon(QSqlDatabase &db, QString *error);

// Runs a script of statements (each ending with ';' at a line end, "--" lines ignored) in one
// transaction, in the dialect of db's engine; rolls back on the first failure.
bool runScript(QSqlDatabase &db, const QString &script, QString *error);
// The statements of a script, without their ';', comment lines and comments at a line's end.
QStringList statements(const QString &script);
// A line of a script without its "--" comment (outside quotes).
QString withoutComment(const QString &line);
// The text of the ZEZE.MDB schema resource, comments included.
QString zezeScriptText();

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

// A column of a table as the engine declares it: its name as stored (lower case on a server
// for the unquoted ones) and whether it holds text.
struct ColumnInfo {
    QString name;
    bool text = false;
};
// The table's own columns in table order, without the server's rowid column. Throws DbError.
QList<ColumnInfo> columnInfo(const QSqlDatabase &db, const QString &table);

}  // namespace Schema
