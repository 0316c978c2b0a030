#pragma once

#include "data/ServerSettings.h"

#include <QString>

class DbError;

// Why the database cannot be used; the message is the text start-up shows before it ends.
enum class OpenError {
    None,
    DavolIniMissing,
    DatabaseMissing,
    NotOurDatabase,  // damaged, or not a database of this program
    CannotConnect,
    DatabaseInUse,
    DatabaseReadOnly,
    DiskFull,
    DatabaseFailed,  // another refusal of the engine, named in the message
    SettingsNotAFile,
    SettingsUnreadable,
    ServerSettingsRefused,  // davol.ini's [SERVER] cannot be used (a password in it, a key missing)
    ServerDriverMissing,
    ServerUnreachable,
};

struct OpenResult {
    OpenError error = OpenError::None;
    QString message;  // exact text to show; "\r" is a line break
    // Shown by the caller when set, after which start-up goes on (no named job type).
    QString notice;

    bool ok() const { return error == OpenError::None; }
    static OpenResult failure(OpenError e, const QString &text) { return {e, text, {}}; }
};

// A file of folder whose name equals name without regard to case (the disk may be
// case-sensitive; the files were named on one that is not). Empty when there is none.
QString findFileNoCase(const QString &folder, const QString &name);

// Where the data lives, as davol.ini beside the program says: section "DAVOL", key "DATAPATH",
// default program folder + "DATA/". With a [SERVER] section the workplace's tables are on that
// PostgreSQL server instead of in ZEZE.MDB; the folder still holds Common.mdb (postal codes).
struct DataFolder {
    QString programFolder;  // ends with "/"
    QString dataPath;       // DATAPATH as read (a backslash in it separates folders)
    QString databasePath;   // the ZEZE.MDB found in it; empty for a server workplace
    QString commonPath;     // its Common.mdb (the name as found, or "Common.mdb" when absent)
    QString folder;         // the data folder itself, without a closing "/"
    bool onServer = false;
    ServerSettings server;  // when onServer

    // What the messages call the database: the file, or the server and database.
    QString databaseName() const;

    // Checks davol.ini and the database file; on success fills *out. With anyDatabase the data
    // folder must exist but the database may be missing or no regular file (databasePath is
    // then empty or names what is there): a restore puts a database in its place.
    static OpenResult resolve(const QString &programFolder, DataFolder *out,
                              bool anyDatabase = false);
};

QString davolMissingMessage();
QString databaseMissingMessage(const QString &dataPath);
// why, when given, is what the check found: on a line of its own.
QString notOurDatabaseMessage(const QString &why = QString());
QString cannotConnectMessage();
QString settingsNotAFileMessage(const QString &settingsPath);
QString settingsUnreadableMessage(const QString &settingsPath);
// The refusal of a settings file (davol.ini, telva.ini) that is there but is no regular file,
// cannot be read or is beyond kTextFileLimit; none for one that is fine or missing.
OpenResult settingsFileRefusal(const QString &path);
// The refusal for a database that opened but failed a check or the first write, by its cause.
OpenResult databaseFailure(const QString &databasePath, const DbError &error);
OpenResult databaseFailure(const DataFolder &folder, const DbError &error);
QString serverNotOurDatabaseMessage(const ServerSettings &server, const QString &why = QString());
