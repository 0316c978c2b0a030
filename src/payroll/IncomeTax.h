#pragma once

#include "payroll/DailyWageTax.h"
#include "payroll/PayInputs.h"
#include "payroll/PayRow.h"

class TaxTable;

// The taxable part of an allowance amount: all of it for tax kind "1", the part above the
// monthly limit for kind "3", nothing otherwise.
Money taxablePart(const AllowanceEntry &item, Money amount);

// The month's base amount, the bonus and the taxable parts of the row's allowances.
Money taxableIncome(const PayRow &row, const PayItemDefs &items);

// The tax of a bonus month averaged over `months` months (this one included): the table's tax
// of the average income, times the months, less what the earlier months withheld. One month or
// fewer is the month's own tax from the table.
Money averagedIncomeTax(Money preSo, Money preTaxSo, Money income, int months, int famNo,
                        const TaxTable &table);

// What a stored row's income tax is worked out from.
struct RowTaxInputs {
    QString PayType;
    Money Gibon;          // the daily wage for pay form "05"
    int WorkDay = 0;
    Money Bonus;
    Money DestTaxSo;
    Money PreSo, PreTaxSo;
    int MonthNum = 0;     // 0 when the row was not averaged
    int FamNo = 0;
};
struct RowTax {
    Money TaxSo, TaxJu;
};
// The income and local income tax of a row from its own columns, by the run's routines: the
// daily wages' rule for pay form "05", the averaging for a bonus row over more than one
// month, the monthly table otherwise. A row the run wrote comes out as it was written.
RowTax rowIncomeTax(const RowTaxInputs &row, const TaxTable &table);

// TaxSo and TaxJu of the row (and PreSo, PreTaxSo, MonthNum of an averaged bonus month), from
// its DestTaxSo. A notice of the averaging goes into the row's notices and leaves its tax
// empty.
void calcIncomeTax(PayRow &row, const PaySettings &settings, const EmployeePayInput &employee,
                   const TaxTable &table, BonusNoticeState &state);

// The span of a bonus month's averaging: the months from `start` through the pay month.
struct BonusSpan {
    enum class Kind {
        Averaged,            // the earlier months' rows are summed
        PayMonthOnly,        // the previous bonus month is the month just before
        NoBonusMonth,        // no earlier bonus month (first time: notice, tax left empty)
    };
    Kind kind = Kind::Averaged;
    QString start;  // "yyyy-mm"
};
// The span for a pay month; `warned` says whether the notice of a missing bonus month was
// already given, in which case the span starts in January of the year before (of the year
// two back for a January pay month).
BonusSpan bonusSpan(const QString &payMonth, const QList<int> &bonusMonths, bool warned);

// Month arithmetic on "yyyy-mm": the month `delta` months later (earlier when negative).
QString addMonths(const QString &month, int delta);
// The number of months from `from` through `to`, both included.
int monthsThrough(const QString &from, const QString &to);

// The notices of the averaging.
extern const QString kNoBonusMonthNotice;
extern const QString kNoPriorPayNotice;
