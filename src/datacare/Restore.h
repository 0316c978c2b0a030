#pragma once

#include "data/DataFolder.h"
#include "datacare/CareResult.h"

#include <functional>

// Restore of the database of dataFolder from a backup: a copy "Zeze.mdb" or the archive
// "ZezeBack.zip" (a path to the file, or a folder holding it). The backup is copied beside
// the database under a temporary name and must prove an intact database of this program (full
// integrity check, every table) before anything else is touched. Then it is renamed over the
// database, so an intact database is at every instant the old or the new one; the old one is
// kept under a second name until reopen has opened the new one, and when that fails it is put
// back and opened again. The restore is for the bad day too: whatever else stands under the
// database's name (a damaged file, a folder, a FIFO, nothing at all) the backup is put in place,
// and what was there is moved aside under a dated name in the data folder with its journals,
// never deleted (LiveDatabase); the message says where. A backup in the data folder is refused.
//
// On a server workplace the backup (from either engine) is proved the same way in the data
// folder, then its rows replace the server's in one transaction (ServerBackup::load): the
// server holds the old or the new data at every instant, and a failure writes nothing. Another
// connection to the server's database keeps it out as another program keeps out the file's.
namespace Restore {

enum class Source {
    Folder,   // a folder holding Zeze.mdb, or a copy of the database itself
    Archive,  // a folder holding ZezeBack.zip, or the archive itself
    Either,   // whichever from names: a folder holding one of the two (refused when it holds
              // both, as which one is meant is the operator's to say), or a file, an archive
              // when its name ends in ".zip"
};

// Opens the database again for the program (the data module's open, or a trial open).
using Reopen = std::function<OpenResult()>;

CareResult precheck(const QString &dataFolder);
// The refusals of the backup from names before the operator is asked: there is none, it lies in
// the data folder, or (Either) the folder holds both kinds. run makes the same checks.
CareResult checkSource(const DataFolder &folder, const QString &from, Source source);
CareResult run(const QString &dataFolder, const QString &from, Source source,
               const Reopen &reopen);
// The same for the workplace davol.ini names, on either engine.
CareResult precheck(const DataFolder &folder);
CareResult run(const DataFolder &folder, const QString &from, Source source, const Reopen &reopen);

}  // namespace Restore
