#pragma once

#include <QSqlDatabase>
#include <QString>

// Opens the file at path read-write, never creating it, under connectionName with the busy
// wait of every connection to the data file. Read-write, so that the engine can roll back a
// journal left by a write that was cut off (power cut, killed program) before anything reads
// the file. An empty path is left unopened. The caller checks isOpen() and removes the connection.
QSqlDatabase openDataFile(const QString &path, const QString &connectionName);

// Whether the database on db, already open, is an intact database of ours, found by reading
// only: the engine's quick check passes, and the file has exactly the program's make (SchemaShape):
// its tables, columns with their declarations and indexes, no trigger or view, the program's
// journal mode. An older file may lack the later additions (LaterAdditions), nothing else. On a
// server the tables and their columns are checked. Empty when it is ours; otherwise the reason:
// what differs in Korean, or the engine's own words after "quick_check: ".
// A refusal of the engine itself (file busy, damaged, unreadable) is thrown as DbError.
QString zezeDatabaseProblem(const QSqlDatabase &db);

// The same for the file at path. Nothing is written to a damaged or foreign file; a missing
// path or one that is not a regular file is refused without being opened. On false, *reason
// (when given) says why.
bool isZezeDatabase(const QString &path, QString *reason = nullptr);
