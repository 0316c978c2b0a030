/*
 * Looks up a month's item definitions by code with a linear search; the first match wins, and the
 * pointer returned, null when none matches, points into the list and lasts only while that list is
 * unchanged.
 */
#include "payroll/PayInputs.h"

namespace {

template <typename Entry>
const Entry *findCode(const QList<Entry> &entries, const QString &code)
{
    for (const Entry &e : entries) {
        if (e.SuGongNo == code)
            return &e;
    }
    return nullptr;
}

} // namespace

const AllowanceEntry *PayItemDefs::allowance(const QString &code) const
{
    return findCode(allowances, code);
}

const DeductionEntry *PayItemDefs::deduction(const QString &code) const
{
    return findCode(deductions, code);
}
