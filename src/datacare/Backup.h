#pragma once

#include "data/DataFolder.h"
#include "datacare/CareResult.h"

#include <functional>

// Backup of the database of dataFolder into backupFolder: a plain copy named "Zeze.mdb", or
// with asArchive the archive "ZezeBack.zip" holding it. The copy is the engine's consistent
// snapshot, written under a temporary name in backupFolder and renamed over the earlier backup
// only when whole, so a failure at any instant leaves the earlier backup as it was. The
// database is refused while another program has it open.
//
// A server workplace's backup is the same file, made from one snapshot of the server's tables
// while the programs go on working (ServerBackup); its precheck has nothing to refuse.
namespace Backup {

// The refusals that come before the operator's confirmation; ok when the backup may start.
CareResult precheck(const QString &dataFolder);
CareResult run(const QString &dataFolder, const QString &backupFolder, bool asArchive);
// The same for the workplace davol.ini names, on either engine.
CareResult precheck(const DataFolder &folder);
CareResult run(const DataFolder &folder, const QString &backupFolder, bool asArchive);

}  // namespace Backup
