#pragma once

#include <QString>

class TdmZeze;

// Where a report command may write its file. The workplace's own files (the database, the
// settings files, anything in the data folder) are never a target, not even with --force;
// an existing file is replaced only when it is a file of its kind this program wrote, or with
// --force.
struct OutputTarget {
    QString path;     // the file to write, symbolic links resolved
    QString refusal;  // why it may not be written; "" when it may

    bool ok() const { return refusal.isEmpty(); }
};

enum class OutputKind { Pdf, Workbook };

OutputTarget checkOutputTarget(const QString &given, const TdmZeze &dm, bool force,
                               OutputKind kind = OutputKind::Pdf);
