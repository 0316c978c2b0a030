#pragma once

#include "reports/OutputGuard.h"

#include <QString>

class TdmZeze;

// Where a report command may write its file, by the program's one output guard (OutputGuard):
// the workplace's own files and the program itself are never a target, not even with --force;
// an existing file is replaced only when it is a file of its kind this program wrote, or with
// --force.
struct OutputTarget {
    QString path;     // the file to write, symbolic links resolved
    QString refusal;  // why it may not be written ("FILE: why"); "" when it may

    bool ok() const { return refusal.isEmpty(); }
};

// programFile is the running zezectl.
OutputTarget checkOutputTarget(const QString &given, const TdmZeze &dm, const QString &programFile,
                               bool force, OutputKind kind = OutputKind::Pdf);

// The same for a folder (pictures, a backup): "" when it may be filled, else "FOLDER: why".
QString outputFolderRefusal(const QString &given, const DataFolder &folder,
                            const QString &programFile, OutputKind kind);
