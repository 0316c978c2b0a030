#pragma once

#include <QString>

class DbError;

// Why a statement was refused, as the operator is told it. Every window, the payroll run and
// zezectl take the cause from here, so they all say the same for the same failure.
QString failureCause(const DbError &e);
