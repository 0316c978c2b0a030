#pragma once

#include <QSqlDatabase>
#include <QString>

// Opens the file at path read-write, never creating it, under connectionName with the busy
// wait of every connection to the data file. Read-write, so that the engine can roll back a
// journal left by a write that was cut off (power cut, killed program) before anything reads
// the file. An empty path is left unopened. The caller checks isOpen() and removes the connection.
QSqlDatabase openDataFile(const QString &path, const QString &connectionName);

// Whether the database on db, already open, is an intact database of ours, found by reading
// only: the engine's quick check passes, and every table of the schema is there with all its
// columns (the later additions excepted, which older files lack). Empty when it is; otherwise the reason.
// A refusal of the engine itself (file busy, damaged, unreadable) is thrown as DbError.
QString zezeDatabaseProblem(const QSqlDatabase &db);

// The same for the file at path. Nothing is written to a damaged or foreign file; a missing
// path or one that is not a regular file is refused without being opened. On false, *reason
// (when given) says why.
bool isZezeDatabase(const QString &path, QString *reason = nullptr);
