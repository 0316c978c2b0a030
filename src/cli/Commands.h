#pragma once

#include "cli/Terminal.h"

#include <QString>
#include <QStringList>

// The subcommands of zezectl. Each takes the arguments after its name and returns the exit
// code: 0 done, 1 refused or failed, 2 bad usage.
int runInit(const QStringList &args);
int runPayroll(const QStringList &args);
int runDailyWage(const QStringList &args);
int runBackup(const QStringList &args);
int runRestore(const QStringList &args);
int runCheck(const QStringList &args);
int runCopy(const QStringList &args);

// Said when a report's selection refuses the month without a message of its own, so no
// refusal ends in silence.
inline const QString kMonthRefused = QStringLiteral("대상 년월을 읽을 수 없습니다.");
