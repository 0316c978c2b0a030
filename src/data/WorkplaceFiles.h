#pragma once

#include <QString>

struct DataFolder;

// The workplace's own files (the database with its journal, the postal-code database,
// davol.ini, telva.ini, everything in the data folder) and the running program's file are
// never written over by an export, whatever path, link or case of a name leads there.

// Why path may not be written; "" when it may. path need not exist, nor its folder: the
// deepest folder of it that exists is what is compared. programFile is the running program
// ("" when there is none to protect). A folder without a data folder is refused: what to
// protect is not known.
QString workplaceFileRefusal(const QString &path, const DataFolder &folder,
                             const QString &programFile);

// True when path and other name the same file or folder (both must exist).
bool sameFile(const QString &path, const QString &other);

// True when path is folder, or lies in it or in a folder below it. Neither path nor its
// folders need exist: each of its folders that does is compared.
bool insideFolder(const QString &path, const QString &folder);
