#pragma once

#include "data/DataFolder.h"
#include "datacare/CareResult.h"

// Care of the data on a server workplace. Backup and restore work on the database file, and a
// server's database is not one: they are refused, naming the server. The server keeps its own
// storage compact, so compaction is not done here and says so. Both return ok (nothing to
// say) for a file workplace.
namespace ServerCare {

CareResult backupOrRestore(const DataFolder &folder);
CareResult compaction(const DataFolder &folder);
// What a check (with `compact`, also the compaction) of a server workplace whose database
// opened as ours reports: done, and that the server looks after its storage itself.
CareResult checkedOnServer(const DataFolder &folder, bool compact);

}  // namespace ServerCare
