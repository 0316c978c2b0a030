#pragma once

#include <QString>
#include <functional>

struct Report;

// Builds a report and writes it as a PDF to path (a target already checked). A layout that
// cannot be placed and a file that cannot be written are printed; the page count on success,
// -1 on failure.
int writeReportPdf(const std::function<Report()> &build, const QString &path);
