#pragma once

#include "datacare/CareResult.h"

#include <QSqlDatabase>
#include <QString>

// Every stored cell of a workplace read through the checked reader. Done when every cell is
// what its column holds; refused with the list of the bad ones (table, row, column, value and
// why, one a line) otherwise, or with the cause when the database cannot be read.
namespace ValueCheck {

CareResult run(const QString &programFolder);
// The same on a connection already open (a window's).
CareResult run(const QSqlDatabase &db);

}  // namespace ValueCheck
