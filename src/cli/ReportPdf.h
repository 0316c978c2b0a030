#pragma once

#include <QString>
#include <functional>

class TdmZeze;
struct Report;

// The common road of a command that writes a report as a PDF: the (offscreen) application,
// the workplace opened and the output checked, the report built, the file written. build
// fills the report, or returns why there is none; a DbError it throws is told as `what` could
// not be read, with its cause, a DataValueError as it stands. done gives the line printed
// once the file is written. Returns the exit code: 0 written, 1 refused or failed.
int writeReportPdf(char *programName, const QString &dir, const QString &pdf, bool force,
                   const QString &what,
                   const std::function<QString(TdmZeze &dm, Report &report)> &build,
                   const std::function<QString(const Report &report)> &done);
