#pragma once

#include "data/Money.h"
#include "payroll/PayMath.h"

#include <QString>
#include <array>
#include <optional>

// How one amount of a Pay row was worked out, with the inputs exactly as the calculation used
// them. The calculation fills it beside the amount, so the two cannot drift apart; it is
// stored with the row and read back to tell the employee how his pay came about.
enum class CalcMethod {
    Base,          // the month's base pay as stored
    Prorated,      // base pay x days / the period's days
    Fixed,         // the item's amount
    Product,       // unit x rate x days
    Hours,         // linked extra-work hours weighted by the job type's percents x unit x rate
    LinkedDays,    // days with linked extra work x unit x rate
    AbsenceHours,  // missed time and 8 hours per absence day x unit x rate
    AbsenceDays,   // absence days beyond the job type's free days x unit x rate
    NoAmount,      // the kind gives no amount in this mode
    Forced,        // the forced amount of the employee
    Withheld,      // not paid for the month's absences
    Typed,         // typed over in the review
    Registered,    // the premium registered with the employee
    Pension,       // taxable income within the bounds x rate
    Health,        // the same, plus long-term care on the premium
    Employment,    // the insured pay x rate
    TableTax,      // the simplified tax table
    AveragedTax,   // a bonus month's tax averaged over months
    DailyTax,      // the daily wages' rule
    LocalTax,      // income tax x 10 %
};

// What unitAmount is.
enum class CalcUnit {
    None,
    Amount,        // the item's own amount
    HourlyWage,    // 통상시급
    DailyWage,     // 일급
    BasePay,       // 기본급
    Position,      // the position's amount of the item
    PayStep,       // the pay step's amount of the item
    AnnualSalary,  // the monthly part of the annual salary
    OrdinaryWage,  // 통상임금
    Income,        // 과세소득 or the insured pay
    IncomeTax,     // 소득세
};

// The five kinds of extra work in their order: 연장, 야간, 휴일, 휴일연장, 휴일야간.
constexpr int kExtraKinds = 5;
using ExtraMinutes = std::array<int, kExtraKinds>;

struct ItemCalc {
    static constexpr int kNotLinked = -1;

    QString code;  // "Gibon", "Bonus", "N01".."N20", "G01".."G10", "TaxSo", "TaxJu"
    QString name;  // the item's name at the time
    CalcMethod method = CalcMethod::Fixed;
    CalcUnit unit = CalcUnit::None;
    Money unitAmount;
    Decimal rate = Decimal::fromInt(100);   // percent; 100 when none applies
    Decimal rate2 = Decimal::fromInt(0);    // long-term care in percent of the premium
    static constexpr int kNotPerDay = -1;
    // Product: working days, kNotPerDay for an item paid once; LinkedDays, AbsenceDays: the
    // days counted; Prorated: days worked; Withheld and AbsenceHours: absence days.
    int days = kNotPerDay;
    int ofDays = 0;    // Prorated: the period's days
    int missedMinutes = 0;  // AbsenceHours: missed time besides the absence days
    // Hours: minutes per kind after the whole-hour rule (kNotLinked where the item is not
    // linked) and the job type's percent of each.
    ExtraMinutes minutes{kNotLinked, kNotLinked, kNotLinked, kNotLinked, kNotLinked};
    ExtraMinutes percents{};
    Money income;      // premiums: taxable income before bounds; averaged tax: earlier income
    Money preTax;      // averaged tax: tax withheld earlier; health: the premium before care
    int months = 0;    // averaged tax
    int famNo = 0;     // table taxes
    Money amount;

    bool operator==(const ItemCalc &) const = default;
};

// The calculation of an item definition (AllowanceEntry, DeductionEntry) by the given method.
template <class Item>
ItemCalc itemCalc(const Item &item, CalcMethod method, CalcUnit unit = CalcUnit::None,
                  Money unitAmount = {}, Money amount = {})
{
    ItemCalc c;
    c.code = item.code();
    c.name = item.name();
    c.method = method;
    c.unit = unit;
    c.unitAmount = unitAmount;
    c.amount = amount;
    return c;
}

// An item not linked to attendance, paid once or per working day: its own amount (fixed when
// paid once), the daily wage, or a rate of a base (cut to 10 won).
template <class Item>
ItemCalc onceOrPerDay(const Item &item, CalcUnit unit, Money unitAmount, int workDays,
                      std::optional<Decimal> rate = std::nullopt)
{
    const int days = item.WorkDay ? workDays : 1;
    if (!item.WorkDay && unit == CalcUnit::Amount)
        return itemCalc(item, CalcMethod::Fixed, unit, unitAmount, unitAmount);
    ItemCalc c = itemCalc(item, CalcMethod::Product, unit, unitAmount, unitAmount.times(days));
    if (rate) {
        c.rate = *rate;
        c.amount = Won(product(unitAmount, {Factor::count(days), Factor::percent(*rate)}));
    }
    c.days = item.WorkDay ? workDays : ItemCalc::kNotPerDay;
    return c;
}

// A number of days times the unit and the rate, cut to 10 won (rate 100 when none applies).
template <class Item>
ItemCalc daysCalc(const Item &item, CalcMethod method, CalcUnit unit, Money unitAmount, int days,
                  const Decimal &rate)
{
    ItemCalc c = itemCalc(item, method, unit, unitAmount,
                          Won(product(unitAmount, {Factor::count(days), Factor::percent(rate)})));
    c.rate = rate;
    c.days = days;
    return c;
}

// The names of the lines that are no item: "기본급", "상여금", "소득세", "지방소득세" for
// "Gibon", "Bonus", "TaxSo", "TaxJu"; empty for any other code.
QString fixedItemName(const QString &code);

// The order of the lines: base pay, bonus, allowances, deductions, income and local tax.
int calcOrder(const QString &code);

// The exact value of the calculation before the amount was cut to 10 won; the amount itself
// for methods that are no product.
Money exactValue(const ItemCalc &calc);

// The plain Korean line: "연장근로수당: 연장 12시간 30분 × 통상시급 15,000원 × 1.5 = 281,250원".
QString explanationLine(const ItemCalc &calc);

// Names of the methods and units as stored; the enum for a stored name, nothing for an
// unknown one.
QString methodName(CalcMethod method);
std::optional<CalcMethod> methodOf(const QString &name);
QString unitName(CalcUnit unit);
std::optional<CalcUnit> unitOf(const QString &name);
