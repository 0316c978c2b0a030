#pragma once

#include <QStringList>

// zezectl payslips DIR --month yyyy-mm [--from EMPNO] [--to EMPNO]
//                      (--pdf FILE | --xlsx FILE | --jpg FOLDER) [--force]
// The payslip window's selection and report, written to a PDF, a workbook or a folder of page
// pictures. It draws text, so it makes its own (offscreen) application object.
int runPayslips(char *programName, const QStringList &args);
