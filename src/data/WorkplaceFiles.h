#pragma once

#include <QString>

class TdmZeze;

// The workplace's own files (the database, the postal-code database, davol.ini, telva.ini and
// everything in the data folder) are never written over by an export, whatever path, link or
// case of a name leads there.

// Why path may not be written; "" when it may. path need not exist yet, its folder must.
QString workplaceFileRefusal(const QString &path, const TdmZeze &dm);

// True when path and other name the same file or folder (both must exist).
bool sameFile(const QString &path, const QString &other);

// True when file lies in folder or in a folder below it (file itself need not exist).
bool insideFolder(const QString &file, const QString &folder);
