#pragma once

#include "data/DbError.h"
#include "payroll/PayrollLoader.h"

#include <QList>
#include <QString>
#include <optional>

class TdmZeze;

// Employees a run holds at once with their period's rows. Enough to keep the statements per
// employee negligible, small enough that a large workplace's month fits in little memory.
inline constexpr int kEmployeeBatch = 1000;

// A SaWon batch could not be read: the run names the employee table, not the calculation.
class EmployeeTableError : public DbError {
public:
    explicit EmployeeTableError(const DbError &e) : DbError(e) {}
};

// The run's employees in key order, read a batch at a time (keyset: the keys after the last
// one read) with the period's rows for the batch's range of keys, so that memory stays at one
// batch however large the workplace. Runs inside the run's transaction: the rows cannot
// change between batches.
class EmployeeStream {
public:
    // Counts the employees and reads what their codes point to. Throws DbError and
    // DataValueError.
    EmployeeStream(TdmZeze &dm, const QString &periodStart, const QString &periodEnd,
                   const QString &priorMonthsBefore, int batchSize = kEmployeeBatch);

    // Every SaWon row, for the progress.
    int count() const { return count_; }

    // The next employee, his period read; nullptr after the last. Valid until the next call.
    // Throws EmployeeTableError when SaWon cannot be read, DbError for the period's rows,
    // DataValueError naming an unusable value.
    PayEmployee *next();

private:
    TdmZeze &dm_;
    QString periodStart_, periodEnd_, priorMonthsBefore_;
    int batchSize_;
    int count_ = 0;
    PayrollLoader::EmployeeCodes codes_;
    QList<PayEmployee> batch_;
    qsizetype at_ = 0;
    std::optional<QString> lastKey_;
    bool exhausted_ = false;
};
