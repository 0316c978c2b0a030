#pragma once

#include "data/DataFolder.h"
#include "datacare/CareResult.h"

#include <functional>

// Restore of the database of dataFolder from a backup: the folder's "Zeze.mdb" or the archive
// "ZezeBack.zip" (a path to the archive, or a folder holding it). The backup is copied beside
// the database under a temporary name and must prove an intact database of this program (full
// integrity check, every table) before it is renamed over the database, so the database is at
// every instant the old or the new one. The old one is kept under a second name until reopen
// has opened the new one; when that fails, the old one is put back and opened again.
//
// On a server workplace the backup (from either engine) is proved the same way in the data
// folder, then its rows replace the server's in one transaction (ServerBackup::load): the
// server holds the old or the new data at every instant, and a failure writes nothing. Another
// connection to the server's database keeps it out as another program keeps out the file's.
namespace Restore {

enum class Source { Folder, Archive };

// Opens the database again for the program (the data module's open, or a trial open).
using Reopen = std::function<OpenResult()>;

CareResult precheck(const QString &dataFolder);
CareResult run(const QString &dataFolder, const QString &from, Source source,
               const Reopen &reopen);
// The same for the workplace davol.ini names, on either engine.
CareResult precheck(const DataFolder &folder);
CareResult run(const DataFolder &folder, const QString &from, Source source, const Reopen &reopen);

}  // namespace Restore
