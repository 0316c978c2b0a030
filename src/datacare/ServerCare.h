#pragma once

#include "data/DataFolder.h"
#include "datacare/CareResult.h"

// Care of the data on a server workplace. The server keeps its own storage compact, so
// compaction is not done here and says so; ok (nothing to say) for a file workplace.
namespace ServerCare {

CareResult compaction(const DataFolder &folder);
// What a check (with `compact`, also the compaction) of a server workplace whose database
// opened as ours reports: done, and that the server looks after its storage itself.
CareResult checkedOnServer(const DataFolder &folder, bool compact);

}  // namespace ServerCare
