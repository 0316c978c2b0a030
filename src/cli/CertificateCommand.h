#pragma once

#include <QStringList>

// zezectl certificate DIR [--kind career|employment|retirement] [--employee EMPNO]
//                         [--purpose TEXT] [--date yyyy-mm-dd] [--blank] --pdf FILE [--force]
// The certificate window's report: one employee's certificate, or one page for each employee
// the kind is for, or the blank form; without options the employment certificate of every
// employee in service today. It draws text, so it makes its own (offscreen) application.
int runCertificate(char *programName, const QStringList &args);
