#pragma once

#include <QStringList>

// zezectl labourcost DIR --month yyyy-mm --pdf FILE [--force]
// The daily labour-cost statement of a calculated month, written to a PDF. It draws text, so
// it makes its own (offscreen) application object.
int runLabourCost(char *programName, const QStringList &args);
