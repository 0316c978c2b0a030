/*
 * Turns a calculated Pay row into values for SQL and translates between item codes and slot
 * indexes. columnNames() and values() are separate lists that belong together by position alone,
 * so a column added to one needs its value at the same place in the other.
 */
#include "payroll/PayRow.h"

namespace {

QVariant sqlOf(const std::optional<Money> &m)
{
    return m ? m->toSql() : QVariant();
}

QString slotCode(QChar letter, int index)
{
    // Index 4 with the letter N gives "N05".
    return letter + QString::number(index + 1).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString allowanceCode(int index)
{
    return slotCode(QLatin1Char('N'), index);
}

QString deductionCode(int index)
{
    return slotCode(QLatin1Char('G'), index);
}

int slotOfCode(const QString &code, int count)
{
    bool ok = false;
    const int n = QStringView(code).mid(1).toInt(&ok);
    // The letter is not looked at, so "N05" and "G05" both give 4. With a count of 20, "N21" and
    // "N00" give -1, as does "N5" for its length.
    return ok && code.size() == 3 && n >= 1 && n <= count ? n - 1 : -1;
}

const QStringList &PayRow::columnNames()
{
    static const QStringList names = [] {
        QStringList n{"PayMonth", "Gubun", "EmpNo", "EmpName", "PayType", "JikNo", "DeptName",
                      "PosiName", "Hobong", "WorkDay", "MinDay", "MinTime", "TimeGub", "DayGub",
                      "Gibon", "Bonus", "DestTaxSo", "TaxSo", "PreTaxSo", "TaxJu", "Gabul"};
        for (int i = 0; i < kAllowanceSlots; ++i)
            n << allowanceCode(i);
        for (int i = 0; i < kDeductionSlots; ++i)
            n << deductionCode(i);
        n << "N" << "G" << "RealMoney" << "PreSo" << "MonthNum";
        return n;
    }();
    return names;
}

QVariantList PayRow::values() const
{
    // 21 fixed values, 20 allowances, 10 deductions and 5 totals make 56, the same as the names.
    QVariantList v{PayMonth, Gubun, EmpNo, EmpName, PayType, JikNo, DeptName, PosiName, Hobong,
                   WorkDay, MinDay, MinTime, TimeGub.toSql(), DayGub.toSql(), Gibon.toSql(),
                   Bonus.toSql(), DestTaxSo.toSql(), sqlOf(TaxSo), sqlOf(PreTaxSo), sqlOf(TaxJu),
                   Gabul.toSql()};
    for (const auto &a : allowance)
        v << sqlOf(a);
    for (const auto &d : deduction)
        v << sqlOf(d);
    v << N.toSql() << G.toSql() << RealMoney.toSql() << sqlOf(PreSo)
      << (MonthNum ? QVariant(*MonthNum) : QVariant());
    return v;
}

void PayRow::setCalc(const ItemCalc &calc)
{
    for (ItemCalc &c : calcs) {
        if (c.code == calc.code) {
            // Replaced in its old place, so the order of calcs stays that in which the codes first
            // came.
            c = calc;
            return;
        }
    }
    calcs << calc;
}
