#pragma once

#include "data/ServerSettings.h"

#include <QString>

// The backup of a server workplace is the same database file a file workplace's backup is, so
// a backup moves between the two engines.
namespace ServerBackup {

// Writes the server's tables into a new database file of our schema at dest (which must not
// exist), all read in one snapshot of the server, so a run saving on another PC meanwhile is
// in it whole or not at all. "" when done, else why in Korean; a partial dest is removed.
QString snapshot(const ServerSettings &server, const QString &dest);

// Replaces every table's rows on the server with those of the database file at backup (already
// proved ours and intact), in one transaction that holds the lock of all months, so no run or
// closing of another PC is halfway through it. Row numbers are kept. A value a column cannot
// hold is refused naming table, row and value; on any failure nothing is written.
// "" when done, else why in Korean. While another connection uses the database (a program on
// another PC, which would go on with what it read before), nothing is written and *inUse is set.
QString load(const ServerSettings &server, const QString &backup, bool *inUse);

// How many other connections use the server's database; -1 with *why when it cannot be asked.
int otherUsers(const ServerSettings &server, QString *why);

}  // namespace ServerBackup
