#pragma once

#include "cli/OutputTarget.h"

#include <QString>
#include <functional>

struct Report;

// Runs make (reading the workplace and laying out a report). A failing database is told as
// what + its cause, a value that cannot be used or a layout that cannot be placed as its own
// message; false then.
bool makeOrTell(const QString &what, const std::function<void()> &make);

// Writes a report to the checked target and says so: "FILE: what, N쪽". Returns the exit
// code: 0 written, 1 when writing failed (the reason printed).
int writeReportPdf(const Report &report, const OutputTarget &target, const QString &file,
                   const QString &what);
