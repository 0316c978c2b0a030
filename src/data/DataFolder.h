#pragma once

#include <QString>

// Why the database cannot be used; the message is the text start-up shows before it ends.
enum class OpenError { None, DavolIniMissing, DatabaseMissing, NotOurDatabase, CannotConnect };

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
// default program folder + "DATA/".
struct DataFolder {
    QString programFolder;  // ends with "/"
    QString dataPath;       // DATAPATH as read (a backslash in it separates folders)
    QString databasePath;   // the ZEZE.MDB found in it
    QString commonPath;     // its Common.mdb (the name as found, or "Common.mdb" when absent)

    // Checks davol.ini and the database file; on success fills *out.
    static OpenResult resolve(const QString &programFolder, DataFolder *out);
};

QString davolMissingMessage();
QString databaseMissingMessage(const QString &dataPath);
QString notOurDatabaseMessage();
QString cannotConnectMessage();
