#pragma once

#include "payroll/ItemCalc.h"
#include "payroll/PayInputs.h"

#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

// One employee's monthly Pay row as calculated. Amounts that the row leaves empty (an item the
// employee does not receive, the tax of an unresolved bonus month, the averaging columns of an
// ordinary month) are std::nullopt and go into SQL as NULL; every total counts them as 0.
struct PayRow {
    QString PayMonth;
    QString Gubun = QStringLiteral("0");
    QString EmpNo, EmpName, PayType, JikNo, DeptName, PosiName, Hobong;
    int WorkDay = 0;
    int MinDay = 0;
    double MinTime = 0;   // hours missed as the column holds them; amounts use minTimeMinutes
    Money TimeGub, DayGub;
    Money Gibon, Bonus;
    Money DestTaxSo;
    std::optional<Money> TaxSo, PreTaxSo, TaxJu;
    Money Gabul;
    std::array<std::optional<Money>, kAllowanceSlots> allowance{};  // N01..N20
    std::array<std::optional<Money>, kDeductionSlots> deduction{};  // G01..G10
    Money N, G, RealMoney;
    std::optional<Money> PreSo;
    std::optional<int> MonthNum;

    // Not stored: what the calculation also worked out.
    int minTimeMinutes = 0;  // missed time in minutes, after the whole-hour rule
    Money baseAmount;        // the month's base amount (WorkDay x Gibon for pay form "05")
    Money ordinaryWage;      // the ordinary monthly wage the hourly wage came from
    QStringList notices;     // messages for the operator, in the order they arose
    QList<ItemCalc> calcs;   // how each amount was worked out, one per item code
    ExtraMinutes extraMinutes{};  // the month's extra work per kind, after the whole-hour rule

    // Puts the calculation of an item in place of the one it had.
    void setCalc(const ItemCalc &calc);

    // The column names of Pay in table order and this row's values in the same order.
    static const QStringList &columnNames();
    QVariantList values() const;
};

// "N01".."N20" for slot index 0..19, "G01".."G10" for 0..9.
QString allowanceCode(int index);
QString deductionCode(int index);
// The slot index of an item code ("N05" is 4); -1 when it names none of `count` slots.
int slotOfCode(const QString &code, int count);
