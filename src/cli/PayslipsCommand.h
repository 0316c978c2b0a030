#pragma once

#include <QStringList>

// zezectl payslips DIR --month yyyy-mm [--from EMPNO] [--to EMPNO] --pdf FILE
// The payslip window's selection and report, written to a PDF. It draws text, so it makes its
// own (offscreen) application object.
int runPayslips(char *programName, const QStringList &args);
