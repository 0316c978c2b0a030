#pragma once

#include <QStringList>

// zezectl insurance DIR --year yyyy --kind pension|health|employment --pdf FILE [--force]
// The statement window's year and report for one insurance, written to a PDF. It draws text,
// so it makes its own (offscreen) application object.
int runInsurance(char *programName, const QStringList &args);
