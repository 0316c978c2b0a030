#pragma once

#include <QString>

// Whether the file at path is an intact SQLite database that holds the tables this program
// reads at start-up. The file is opened read-only, so a damaged or foreign file is never
// changed by the check. On false, *reason (when given) holds the engine's or our own reason.
bool isZezeDatabase(const QString &path, QString *reason = nullptr);
