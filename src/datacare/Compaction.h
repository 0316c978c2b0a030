#pragma once

#include "datacare/CareResult.h"

// The check and compaction of the database of dataFolder: the engine's full integrity check,
// then its own journaled VACUUM in place, which is atomic: a cut at any instant leaves the old
// or the compacted file. A file that fails the check is not compacted (a damaged file would lose
// rows). The work stays in memory, never in a shared temporary folder. The message is the
// status text to show.
namespace Compaction {

// Only the check; changes nothing. ok when the file is intact; the message says why not.
CareResult check(const QString &dataFolder);
CareResult run(const QString &dataFolder);

}  // namespace Compaction
