/*
 * Works out one employee's pay row in a fixed order, where each step reads what earlier ones left
 * in the row. Attendance gives the absences and days worked, these give the base amount, and from
 * that come the bonus, the hourly wage and the allowances. Taxable income, deductions and income
 * tax follow, and the totals close the row. Alongside the amounts, the row collects the
 * calculations that explain them.
 */
#include "payroll/PayCalculator.h"

#include "payroll/Allowances.h"
#include "payroll/AttendanceMinutes.h"
#include "payroll/Deductions.h"
#include "payroll/IncomeTax.h"
#include "payroll/TaxTable.h"

namespace {

constexpr int kHoursPerDay = 8;

bool isDailyWage(const EmployeePayInput &e)
{
    return e.PayType == QLatin1String("05");
}

// A column without a value counts as zero.
Money sumOf(const auto &columns)
{
    Money total;
    for (const std::optional<Money> &c : columns)
        total += c.value_or(Money());
    return total;
}

// Counts the extra minutes of all five kinds for the row, whatever kinds the single items are
// linked to.
const WorkLinks kEveryKind{true, true, true, true, true};

// Base pay (per day, for part of the period or as stored) and the bonus.
void explainBase(PayRow &row, const EmployeePayInput &employee, const PaySettings &settings)
{
    ItemCalc base;
    base.code = QStringLiteral("Gibon");
    base.name = fixedItemName(base.code);
    base.unitAmount = employee.Gibon;
    base.amount = row.baseAmount;
    if (isDailyWage(employee)) {
        base.method = CalcMethod::Product;
        base.unit = CalcUnit::DailyWage;
        base.days = row.WorkDay;
    } else if (employee.WorkDays != settings.enteredWorkDays && settings.enteredWorkDays > 0) {
        // The conditions here mirror those in calculatePay that set the base amount; change them
        // together, or the explanation will no longer give the amount paid.
        base.method = CalcMethod::Prorated;
        base.unit = CalcUnit::BasePay;
        base.days = employee.WorkDays;
        base.ofDays = settings.enteredWorkDays;
    } else {
        base.method = CalcMethod::Base;
        base.unit = CalcUnit::BasePay;
    }
    row.setCalc(base);
    // A zero bonus gets no calculation line.
    if (row.Bonus.isZero())
        return;
    ItemCalc bonus;
    bonus.code = QStringLiteral("Bonus");
    bonus.name = fixedItemName(bonus.code);
    bonus.method = CalcMethod::Product;
    bonus.unit = CalcUnit::BasePay;
    bonus.unitAmount = row.baseAmount;
    bonus.rate = settings.bonusPercent;
    bonus.amount = row.Bonus;
    row.setCalc(bonus);
}

} // namespace

PayRow calculatePay(const PaySettings &settings, const EmployeePayInput &employee,
                    const TaxTable &taxTable, BonusNoticeState &notices)
{
    PayRow row;
    row.PayMonth = settings.CalcMonth;
    row.EmpNo = employee.EmpNo;
    row.EmpName = employee.EmpName;
    row.JikNo = employee.JikNo;
    row.PayType = employee.PayType;
    row.DeptName = employee.DeptName;
    row.PosiName = employee.PosiName;
    row.Hobong = employee.HobongName;

    // Base pay: pro-rated for a part of the period; a daily wage is multiplied by the days
    // worked instead.
    const bool daily = isDailyWage(employee);
    // Stored pay of 3,000,000 with 20 of 25 days gives 2,400,000. When no working days were
    // entered, the stored amount stands, which also avoids dividing by zero.
    Money base = employee.Gibon;
    if (!daily && employee.WorkDays != settings.enteredWorkDays && settings.enteredWorkDays > 0)
        base = Won(employee.Gibon.fraction(employee.WorkDays, settings.enteredWorkDays));
    // Set before the daily multiplication below, so for a daily wage Gibon keeps the rate of one
    // day while baseAmount holds the product.
    row.Gibon = base;

    const QList<AttendanceDay> days = readAttendance(employee.attendance);
    const Absence absence = calcAbsence(days, settings, employee.JikNo);
    row.MinDay = absence.days;
    row.minTimeMinutes = absence.missedMinutes;
    row.MinTime = absence.missedMinutes / 60.0;
    // Absent days come off here: 22 days with 2 absent leave 20, and a daily wage is paid for
    // those 20.
    row.WorkDay = employee.WorkDays - row.MinDay;
    if (daily)
        base = base.times(row.WorkDay);
    row.baseAmount = base;
    row.Bonus = Won(base.percent(settings.bonusPercent));
    // Reads WorkDay, baseAmount and Bonus from the row, so it must follow all three.
    explainBase(row, employee, settings);
    row.Gabul = employee.advances;

    // The two branches run in opposite directions: a daily wage gives the hourly wage first
    // (80,000 / 8 = 10,000) and the ordinary wage from it, while other pay forms derive the hourly
    // wage from the monthly ordinary wage.
    if (daily) {
        row.TimeGub = Won(employee.Gibon.dividedBy(kHoursPerDay));
        row.ordinaryWage = row.TimeGub.times(226);
    } else {
        row.ordinaryWage = ordinaryMonthlyWage(settings, employee, row.WorkDay);
        row.TimeGub = hourlyWage(row.ordinaryWage);
    }
    row.DayGub = row.TimeGub.times(kHoursPerDay);

    row.extraMinutes = linkedMinutes(days, kEveryKind, settings);

    const AllowanceBasis allowanceBasis{settings, employee, row.WorkDay, base, row.TimeGub,
                                        row.ordinaryWage, days};
    fillAllowances(row, allowanceBasis);
    // Allowances withheld for absences are not paid, so neither taxed nor insured.
    if (hasAttendanceDeduction(settings, employee))
        clearAbsenceItems(row, settings.items, row.MinDay);

    row.DestTaxSo = taxableIncome(row, settings.items);
    fillDeductions(row, DeductionBasis{settings, employee, row, row.WorkDay});

    row.N = base + row.Bonus + sumOf(row.allowance);
    calcIncomeTax(row, settings, employee, taxTable, notices);
    // Needs the taxes just calculated; a tax left empty counts as zero. Advances already paid out
    // are taken off here too.
    row.G = sumOf(row.deduction) + row.TaxSo.value_or(Money()) + row.TaxJu.value_or(Money())
            + row.Gabul;
    row.RealMoney = row.N - row.G;
    return row;
}
