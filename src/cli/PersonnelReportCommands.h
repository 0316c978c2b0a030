#pragma once

#include <QStringList>

// zezectl card DIR [--employee EMPNO | --from EMPNO --to EMPNO | --blank] --pdf FILE [--force]
// zezectl recordbook DIR [same] [--date yyyy-mm-dd] --pdf FILE [--force]
// The personnel cards and the record book as their windows print them; without a selection
// every employee in service today. They draw text, so each makes its own (offscreen)
// application object.
int runCard(char *programName, const QStringList &args);
int runRecordBook(char *programName, const QStringList &args);
