#pragma once

#include <QStringList>

// The subcommands of zezectl. Each takes the arguments after its name and returns the exit
// code: 0 done, 1 refused or failed, 2 bad usage.
int runInit(const QStringList &args);
int runPayroll(const QStringList &args);

// Writes a line to standard output or standard error in UTF-8.
void printOut(const QString &line);
void printErr(const QString &line);
