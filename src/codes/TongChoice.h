#pragma once

#include <QList>

class TdmZeze;

// Which allowances form the ordinary wage (the base of the hourly and daily wage): column Tong
// of the allowance items, "1" chosen and "0" not. ticked[i] stands for entry i of
// AllowanceCache; only the items whose choice changed are written, one row at a time, so
// after a refused statement (DbError) the rows done before it keep their new value. The
// cache is reloaded in either case and then matches the table.
void saveTong(TdmZeze &dm, const QList<bool> &ticked);
