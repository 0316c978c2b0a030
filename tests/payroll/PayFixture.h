#pragma once

#include "workplace/DeliveredRows.h"
#include "data/CellValues.h"
#include "data/Schema.h"
#include "payroll/PayCalculator.h"
#include "payroll/TaxTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

// Small builders for the pay calculation's inputs: the workplace's settings with the default
// rates and ordinary bounds, items defined by code, an employee on a plain monthly wage.

inline Money won(std::int64_t w) { return Money::won(w); }
inline Decimal dec(const char *text) { return *Decimal::parse(QString::fromLatin1(text)); }

inline int slotIndex(const QString &code) { return code.mid(1).toInt() - 1; }

inline PaySettings paySettings()
{
    PaySettings s;
    s.MinWonKuk = won(250'000);
    s.MaxWonKuk = won(3'980'000);
    s.MinWonGun = won(280'000);
    s.MaxWonGun = won(78'100'000);
    s.CalcMonth = QStringLiteral("2026-03");
    s.enteredWorkDays = 22;
    return s;
}

inline AllowanceEntry allowanceItem(const QString &code, const QString &kind, Money vMoney = {},
                                    const char *rate = "100")
{
    AllowanceEntry e;
    e.SuGongNo = code;
    e.SuGongName = code;
    e.GuType = kind;
    e.Tong = QStringLiteral("0");
    e.vMoney = vMoney;
    e.Rate1 = dec(rate);
    e.GuTax = QStringLiteral("1");
    return e;
}

inline DeductionEntry deductionItem(const QString &code, const QString &kind, Money vMoney = {},
                                    const char *rate = "100")
{
    DeductionEntry e;
    e.SuGongNo = code;
    e.SuGongName = code;
    e.GuType = kind;
    e.vMoney = vMoney;
    e.Rate1 = dec(rate);
    return e;
}

inline EmployeePayInput monthlyEmployee(Money gibon = won(2'000'000))
{
    EmployeePayInput e;
    e.EmpNo = QStringLiteral("0001");
    e.EmpName = QStringLiteral("김철수");
    e.JikNo = QStringLiteral("01");
    e.PayType = QStringLiteral("01");
    e.Gibon = gibon;
    e.FamNo = 1;
    e.WorkDays = 22;
    return e;
}

// The employee receives the allowance (and it is defined).
inline void give(PaySettings &s, EmployeePayInput &e, const AllowanceEntry &item)
{
    s.items.allowances << item;
    e.selectedN[slotIndex(item.SuGongNo)] = true;
}
inline void give(PaySettings &s, EmployeePayInput &e, const DeductionEntry &item)
{
    s.items.deductions << item;
    e.selectedG[slotIndex(item.SuGongNo)] = true;
}

// A stored attendance time in minutes, as the checked reader gives it ("" is the empty time).
inline int hm(const char *text)
{
    return cellMinutes(QVariant(QString::fromLatin1(text)));
}

inline GunTaeRow gunTae(const char *minTime = "00:00")
{
    GunTaeRow r;
    r.MinTime = hm(minTime);
    return r;
}

// A database with the schema and the delivered tax table under the given version.
class TaxDatabase {
public:
    explicit TaxDatabase(const QString &version = DeliveredRows::kTaxTableVersion)
        : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(QStringLiteral(":memory:"));
        EXPECT_TRUE(db.open());
        QString error;
        EXPECT_TRUE(Schema::createZeze(db, &error)) << error.toStdString();
        DeliveredRows::writeTaxTable(db, DeliveredRows::kTaxTableResource, version);
    }
    ~TaxDatabase() { QSqlDatabase::removeDatabase(name_); }
    QSqlDatabase db() const { return QSqlDatabase::database(name_); }

private:
    QString name_;
};

// The delivered table, loaded once for the tests.
inline const TaxTable &deliveredTable()
{
    static const TaxTable table = [] {
        TaxDatabase d;
        return TaxTable::load(d.db(), QStringLiteral("2026-03"));
    }();
    return table;
}
