#pragma once

#include <QList>
#include <array>

class TdmZeze;

// Which allowances are withheld in a month with one, two, or three and more days of absence:
// columns MinDay1, MinDay2 and MinDay3 of the allowance items. ticked[f][i] is flag f+1 of
// entry i of AllowanceCache. Only the flags that differ from the cache are written, all in
// one transaction begun unless one is open (a refused statement throws DbError and leaves the
// table as it was); AllowanceCache is reloaded afterwards either way.
void saveMinDayFlags(TdmZeze &dm, const std::array<QList<bool>, 3> &ticked);
