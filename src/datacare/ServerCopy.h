#pragma once

#include "data/ServerSettings.h"
#include "datacare/CareResult.h"

// Moves a file workplace's data to a PostgreSQL server (`zezectl copy DIR --to-server`): every
// table of ZEZE.MDB into the server's database (made when it does not exist), in one
// transaction, the row numbers kept. A value a column of the server cannot hold (text in an
// amount) is refused with its table, row and column named, and the server is left as it was.
// Blank text in a number column is stored as NULL, which the program reads as 0 as it read the
// blank. When all is in, davol.ini of the program folder names the server; ZEZE.MDB stays as
// it was. The file must not be in use (as for a backup).
namespace ServerCopy {

CareResult run(const QString &programFolder, const ServerSettings &server);

}  // namespace ServerCopy
