#pragma once

#include <QStringList>

// zezectl addressbook DIR [--from EMPNO] [--to EMPNO] [--all] --pdf FILE [--force]
// The address book window's selection and report written to a PDF: without --all only the
// employees in service today, as the window's ticked box.
int runAddressBook(char *programName, const QStringList &args);
