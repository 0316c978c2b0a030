#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>

class TdmZeze;

// What an employee takes over from his job type when the operator asks for its defaults: the
// allowance and deduction items the job type ticks (in the order of the item caches) and its
// bonus rate.
struct JobDefaults {
    QList<bool> allowances;
    QList<bool> deductions;
    Money bonus;
};

// The defaults of job type JikNo. Throws DbError when they cannot be read and DataValueError
// when the stored bonus rate is not a number.
JobDefaults readJobDefaults(TdmZeze &dm, const QString &JikNo);
