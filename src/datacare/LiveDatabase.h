#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The database file a restore is about to replace, as the restore finds it. An intact database
// of ours is replaced as always (kept under a second name until the restored one opens). Whatever
// else stands under its name (a damaged file, another program's database, a folder, a FIFO, a
// link to nothing) is moved aside under a dated name in the data folder with the journals that
// belong to it: never deleted, and never opened unless it is a regular file.
namespace LiveDatabase {

enum class State {
    Missing,   // nothing of that name: the restored file gets the name "ZEZE.MDB"
    Intact,    // an intact database of ours
    Unusable,  // anything else, judged without changing a byte of it
};

struct Found {
    QString path;  // the entry named ZEZE.MDB in any case, or the name to create
    State state = State::Missing;
    QString why;   // Unusable: what was found, in the engine's or the system's words
    // The disk was too full for the copy it is judged on: nothing is known of its state, and
    // why is the system's reason.
    bool full = false;
};

// The database of dataFolder, judged on a copy of it (and of its journals): playing a journal
// left by a cut-off write changes the file, and a damaged one must be kept as it was.
Found examine(const QString &dataFolder);

// The names beside a database file that the engine keeps for it ("-journal", "-wal", "-shm").
const QStringList &journalSuffixes();

// Removes a file the restore made (a kept original, a copy) and any journal of it.
void removeWithJournals(const QString &path);

// A free name beside path to keep it under: "<name>.손상-YYYYMMDD-HHMMSS" at the time given,
// with "-2", "-3", ... when that name or one of its journal names is taken.
QString asideName(const QString &path, const QDateTime &at);

// Renames each journal of from that exists to the same journal of to, then from itself to to
// unless journalsOnly, and makes the renames durable. On a failure what was renamed goes back
// and the result is false.
bool move(const QString &from, const QString &to, bool journalsOnly = false);

}  // namespace LiveDatabase
