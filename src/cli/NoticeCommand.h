#pragma once

#include <QStringList>

// zezectl notice DIR [--emp EMPNO [--kind KIND] [--from yyyy-mm-dd] [--to yyyy-mm-dd]
//                    [--written yyyy-mm-dd] [--deputy NAME]] [--tel TEXT] [--place TEXT]
//                    --pdf FILE [--force]
// The attendance notice window's form written to a PDF: without --emp the blank form.
int runNotice(char *programName, const QStringList &args);
