#pragma once

#include "data/ServerSettings.h"

#include <QSqlDatabase>
#include <QString>

// The two engines a workplace's data can live on: the database file (SQLite, the default) or
// a PostgreSQL server. What differs between them in SQL is decided here, so the stores keep
// one form of every statement.
enum class SqlEngine { File, Server };

SqlEngine engineOf(const QSqlDatabase &db);

// The statement that begins a write transaction. On the file the write lock is taken at once
// (waiting as long as the busy wait allows), so a run that has begun is not refused halfway;
// the server locks row by row and needs no such step.
QString beginWriteSql(SqlEngine engine);

// The engine's own check that the database is intact: empty when it is, else what it found.
// The file is checked by the engine (quick: the structure only; full: also every index); the
// server looks after its own storage, so there is nothing to check from here.
QString integrityProblem(const QSqlDatabase &db, bool full);

// A table or column name for the statement text, the same on both engines: a plain name
// unquoted (the server folds it to lower case, as it did when the table was made), the ones the
// schema quotes (keywords such as "End" and "NO", Korean names) in double quotes with their case.
QString sqlName(const QString &name);

// Whether Qt's PostgreSQL driver is installed.
bool serverDriverAvailable();
QString serverDriverMissingMessage();

// Opens a connection under connectionName to settings' server (database when given, else
// the one settings name), waiting at most 10 s for it and for any lock; application_name names
// this program, the PC and the user, so the server shows who is connected. The caller checks
// isOpen() and removes the connection.
QSqlDatabase openServer(const ServerSettings &settings, const QString &connectionName,
                        const QString &database = QString());
// "zezepay PC/user", what the server lists as the connection's application_name.
QString connectionApplicationName();

// The message for a server that could not be reached: the server named, then the cause as
// the driver gave it.
QString serverUnreachableMessage(const ServerSettings &settings, const QString &driverText);
