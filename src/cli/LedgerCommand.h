#pragma once

#include <QStringList>

// zezectl ledger DIR --month yyyy-mm [--daily] [--job NAME] --pdf FILE
// The ledger window's selection and report, written to a PDF. It draws text, so it makes its
// own (offscreen) application object.
int runLedger(char *programName, const QStringList &args);
