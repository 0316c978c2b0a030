#include "data/CodeCaches.h"

#include "data/Cp949.h"

#include <QSqlRecord>
#include <QVariant>

namespace {

QString text(const QSqlRecord &r, const char *column, int bytes)
{
    return cutToCp949Width(r.value(QLatin1String(column)).toString(), bytes);
}

QString textAt(const QSqlRecord &r, int column, int bytes)
{
    return cutToCp949Width(r.value(column).toString(), bytes);
}

bool flag(const QSqlRecord &r, const char *column)
{
    return r.value(QLatin1String(column)).toBool();
}

// The caches serve the lists and windows; an amount or rate that cannot be read is kept as 0
// here because the payroll reads these columns again, checked, and refuses to run on such a
// row (PayrollLoader::loadItems), and the item windows show the stored text.
Money money(const QSqlRecord &r, const char *column)
{
    return Money::fromSqlChecked(r.value(QLatin1String(column))).value_or(Money());
}

// Rate1 is a double column; its value is taken through its shortest decimal text, so 150 or
// 33.5 reach the payroll as the exact decimals the operator typed. Unreadable: 0, as above.
Decimal rate(const QSqlRecord &r, const char *column)
{
    const QVariant v = r.value(QLatin1String(column));
    QString t = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 6) : v.toString();
    const auto d = Decimal::parse(t);
    return d ? *d : Decimal{};
}

} // namespace

AllowanceEntry AllowanceEntry::fromRecord(const QSqlRecord &r)
{
    AllowanceEntry e;
    e.SuGongNo = text(r, "SuGongNo", 3);
    e.SuGongName = text(r, "SuGongName", 20);
    e.GuType = text(r, "GuType", 1);
    e.Tong = text(r, "Tong", 1);
    e.vMoney = money(r, "vMoney");
    e.WorkDay = flag(r, "WorkDay");
    e.ynGoyong = flag(r, "ynGoYong");
    e.MinDay1 = flag(r, "MinDay1");
    e.MinDay2 = flag(r, "MinDay2");
    e.MinDay3 = flag(r, "MinDay3");
    e.ExtTime = flag(r, "ExtTime");
    e.NigTime = flag(r, "NigTime");
    e.HolTime = flag(r, "HolTime");
    e.HETime = flag(r, "HETime");
    e.HNTime = flag(r, "HNTime");
    e.Rate1 = rate(r, "Rate1");
    e.GuTax = text(r, "GuTax", 1);
    e.TaxHando = money(r, "TaxHando");
    return e;
}

DeductionEntry DeductionEntry::fromRecord(const QSqlRecord &r)
{
    DeductionEntry e;
    e.SuGongNo = text(r, "SuGongNo", 3);
    e.SuGongName = text(r, "SuGongName", 20);
    e.GuType = text(r, "GuType", 1);
    e.WorkDay = flag(r, "WorkDay");
    e.MinTime = flag(r, "MinTime");
    e.MinDay1 = flag(r, "MinDay1");
    e.MinDay2 = flag(r, "MinDay2");
    e.MinDay3 = flag(r, "MinDay3");
    e.vMoney = money(r, "vMoney");
    e.Rate1 = rate(r, "Rate1");
    return e;
}

JobEntry JobEntry::fromRecord(const QSqlRecord &r)
{
    return {textAt(r, 0, 2), textAt(r, 1, 12)};
}

DeptEntry DeptEntry::fromRecord(const QSqlRecord &r)
{
    return {textAt(r, 0, 2), textAt(r, 1, 12)};
}

PosiEntry PosiEntry::fromRecord(const QSqlRecord &r)
{
    return {textAt(r, 0, 2), textAt(r, 1, 12)};
}

HobongEntry HobongEntry::fromRecord(const QSqlRecord &r)
{
    return {textAt(r, 0, 2), textAt(r, 1, 8)};
}
