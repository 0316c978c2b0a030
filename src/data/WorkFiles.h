#pragma once

#include <QString>

// Files the program writes on its way to a real one: each under a name of its own in the final
// folder ("<base>.care-<random>.tmp"), made durable, then renamed into place. A run that was
// cut off leaves such a name behind and nothing else.
namespace WorkFiles {

// A name in folder that does not exist yet, for a file being written.
QString nameIn(const QString &folder, const QString &base);
// Removes the work files a cut-off run left in folder, with what the engine or the archive
// library made beside them ("-journal", their own temporary names). Only for a folder no other
// program is working in: another program's work file may be in use.
void removeLeftovers(const QString &folder);

// Writes the file's, or the folder's, data to the disk. False when the system refused.
bool syncFile(const QString &path);
bool syncFolder(const QString &folder);

}  // namespace WorkFiles
