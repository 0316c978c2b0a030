/*
 * Hands out employees one at a time from a batch that next() refills after the last key read.
 */
#include "payroll/EmployeeStream.h"

EmployeeStream::EmployeeStream(TdmZeze &dm, const QString &periodStart, const QString &periodEnd,
                               const QString &priorMonthsBefore, int batchSize)
    : dm_(dm), periodStart_(periodStart), periodEnd_(periodEnd),
      priorMonthsBefore_(priorMonthsBefore), batchSize_(qMax(1, batchSize))
{
    count_ = PayrollLoader::countEmployees(dm_);
    codes_ = PayrollLoader::loadEmployeeCodes(dm_);
}

PayEmployee *EmployeeStream::next()
{
    if (at_ < batch_.size())
        return &batch_[at_++];
    if (exhausted_)
        return nullptr;
    // Refilling reuses the same list, which ends the life of pointers handed out earlier.
    batch_.clear();
    at_ = 0;
    try {
        batch_ = PayrollLoader::loadEmployees(dm_, codes_, lastKey_, batchSize_);
    } catch (const DbError &e) {
        throw EmployeeTableError(e);
    }
    // A short batch is the last: no statement is spent to find there is nothing more.
    exhausted_ = batch_.size() < batchSize_;
    // Reached with no employees or an exact multiple of the batch size: 2,000 employees at 1,000
    // take a third, empty read.
    if (batch_.isEmpty())
        return nullptr;
    lastKey_ = batch_.constLast().input.EmpNo;
    PayrollLoader::loadPeriod(dm_, batch_, periodStart_, periodEnd_, priorMonthsBefore_);
    return &batch_[at_++];
}
