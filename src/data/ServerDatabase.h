#pragma once

#include "data/ServerSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Making a workplace's database on a server, for `zezectl init --server` and `copy --to-server`.

// Opens settings' database under connectionName, first making it (UTF-8, C collation so that
// text sorts as in the file) when it does not exist and the user may make databases. On
// failure the connection is closed and *error says why in Korean; *created tells whether the
// database was made here, so a failed fill can drop it again.
QSqlDatabase openOrCreateServerDatabase(const ServerSettings &settings, const QString &connectionName,
                                        bool *created, QString *error);

// Removes settings' database (made by openOrCreateServerDatabase of this run); false with
// *error when the server refuses.
bool dropServerDatabase(const ServerSettings &settings, QString *error);

// The tables of the program db already has; a workplace is made only in a database without any.
QStringList zezeTablesPresent(const QSqlDatabase &db);
