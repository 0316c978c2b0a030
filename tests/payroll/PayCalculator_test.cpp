/*
 * Calculates pay rows from hand-built settings and employees and compares them with amounts that
 * can be worked out on paper. Each test starts from the same monthly employee, changes only what
 * its rule needs and calls calc(), which reads the inputs as they stand at that moment, so a test
 * can alter them and calculate again. The last test inserts a calculated row into a real Pay
 * table, to show that the row's names and values fit its columns.
 */
#include "payroll/PayCalculator.h"

#include "PayFixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

struct PayFixture {
    PaySettings settings = paySettings();
    EmployeePayInput employee = monthlyEmployee();
    BonusNoticeState state;

    PayRow calc() { return calculatePay(settings, employee, deliveredTable(), state); }
};

// Partly tax-free: of the 150,000 paid, 100,000 is free and the remaining 50,000 is taxed.
AllowanceEntry mealAllowance(const QString &code)
{
    AllowanceEntry meal = allowanceItem(code, QStringLiteral("1"), won(150'000));
    meal.GuTax = QStringLiteral("3");
    meal.TaxHando = won(100'000);
    return meal;
}

} // namespace

TEST(CalculatePay, AWholeMonthlyRow)
{
    // Base 2,000,000, a taxable ordinary-wage allowance 100,000, a meal allowance 150,000
    // free up to 100,000, the three premiums calculated, an advance of 100,000.
    PayFixture f;
    f.settings.ynLawKuk = f.settings.ynLawGo = f.settings.ynLawGun = true;
    AllowanceEntry tong = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(100'000));
    // This mark puts the allowance into the ordinary wage, which is why the hourly rate below is
    // taken from 2,100,000 and not from the base pay alone.
    tong.Tong = QStringLiteral("1");
    give(f.settings, f.employee, tong);
    give(f.settings, f.employee, mealAllowance(QStringLiteral("N02")));
    for (const char *code : {"G01", "G02", "G03"})
        give(f.settings, f.employee, deductionItem(QString::fromLatin1(code), QStringLiteral("0")));
    f.employee.advances = won(100'000);
    f.employee.DeptName = QStringLiteral("총무부");

    const PayRow row = f.calc();
    EXPECT_EQ(row.PayMonth, QStringLiteral("2026-03"));
    EXPECT_EQ(row.DeptName, QStringLiteral("총무부"));
    EXPECT_EQ(row.Gibon, won(2'000'000));
    EXPECT_EQ(row.WorkDay, 22);
    EXPECT_EQ(row.TimeGub, won(9'290));  // Won(2,100,000 / 226)
    // Eight times the hourly rate after that was cut to 10 won: 9,290 x 8 = 74,320. Starting from
    // the uncut 9,292.03 would give a different amount.
    EXPECT_EQ(row.DayGub, won(74'320));
    EXPECT_EQ(row.allowance[0], won(100'000));
    EXPECT_EQ(row.allowance[1], won(150'000));
    // An allowance the employee does not have is empty, which is not the same as an allowance of
    // zero.
    EXPECT_FALSE(row.allowance[2]);
    // 2,000,000 base, 100,000 taxable allowance and the 50,000 of the meal allowance above its
    // limit.
    EXPECT_EQ(row.DestTaxSo, won(2'150'000));
    // 4.5 % of the taxable 2,150,000, which comes out even.
    EXPECT_EQ(row.deduction[0], won(96'750));
    EXPECT_EQ(row.deduction[1], won(13'970));
    EXPECT_EQ(row.deduction[2], won(68'600));
    EXPECT_FALSE(row.deduction[3]);
    EXPECT_EQ(row.TaxSo, won(24'340));  // the 2,150-2,160 line, one dependant
    // A tenth of the income tax, 2,434, cut to 10 won.
    EXPECT_EQ(row.TaxJu, won(2'430));
    EXPECT_EQ(row.Gabul, won(100'000));
    EXPECT_EQ(row.N, won(2'250'000));
    EXPECT_EQ(row.G, won(96'750 + 13'970 + 68'600 + 24'340 + 2'430 + 100'000));
    EXPECT_EQ(row.RealMoney, row.N - row.G);
    EXPECT_FALSE(row.MonthNum);
}

TEST(CalculatePay, BasePayProRatedForAPartOfThePeriod)
{
    PayFixture f;
    // Half of the period, 13 of 26 days, pays exactly half of 2,000,000.
    f.settings.enteredWorkDays = 26;
    f.employee.WorkDays = 13;
    EXPECT_EQ(f.calc().Gibon, won(1'000'000));

    // 7 of 22 days does not divide evenly, so this case shows the cut to 10 won as well as the
    // share.
    f.settings.enteredWorkDays = 22;
    f.employee.Gibon = won(1'234'567);
    f.employee.WorkDays = 7;
    const PayRow row = f.calc();
    EXPECT_EQ(row.Gibon, won(392'810));  // 392,816.68... cut to 10 won
    // The ordinary wage stays the stored base pay: Won(1,234,567 / 226) = 5,460.
    EXPECT_EQ(row.TimeGub, won(5'460));
}

TEST(CalculatePay, AbsencesLowerTheWorkingDaysThatPerDayItemsCount)
{
    PayFixture f;
    AllowanceEntry perDay = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(5'000));
    perDay.WorkDay = true;
    give(f.settings, f.employee, perDay);
    GunTaeRow absent = gunTae();
    absent.MinDay = true;
    // Two rows flagged as a day's absence and one of an hour and a half. The flagged rows are
    // counted as days, 22 - 2 = 20, while "1:30" goes into the hours as 1.5 and takes no day away.
    f.employee.attendance = {absent, absent, gunTae("1:30")};
    const PayRow row = f.calc();
    EXPECT_EQ(row.MinDay, 2);
    EXPECT_EQ(row.WorkDay, 20);
    EXPECT_DOUBLE_EQ(row.MinTime, 1.5);
    // The per-day item pays for the lowered count: 20 x 5,000.
    EXPECT_EQ(row.allowance[0], won(100'000));
    EXPECT_EQ(row.Gibon, won(2'000'000));  // absences do not pro-rate the base pay
}

TEST(CalculatePay, BonusIsThePercentOfTheMonthsBaseAmount)
{
    PayFixture f;
    f.employee.Gibon = won(1'234'567);
    f.settings.bonusPercent = dec("150");
    const PayRow row = f.calc();
    EXPECT_EQ(row.Bonus, won(1'851'850));  // 1,851,850.5 cut to 10 won
    // Only the bonus is cut to 10 won. A base pay for the full period enters the sum to the last
    // won.
    EXPECT_EQ(row.N, won(1'234'567 + 1'851'850));
    EXPECT_EQ(row.DestTaxSo, row.N);
}

TEST(CalculatePay, DailyWageMultipliedByTheDaysWorkedNotProRated)
{
    // Daily wage 80,000, 20 entered days, no absence: Gibon 80,000 and N 1,600,000 plus the
    // bonus and the allowances.
    PayFixture f;
    f.settings.enteredWorkDays = 20;
    f.settings.bonusPercent = dec("10");
    f.settings.ynLawGo = true;
    // The code of the daily wage, which turns the stored base pay into an amount for one day.
    f.employee.PayType = QStringLiteral("05");
    f.employee.Gibon = won(80'000);
    f.employee.WorkDays = 20;
    AllowanceEntry tong = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(50'000));
    tong.Tong = QStringLiteral("1");
    give(f.settings, f.employee, tong);
    // Ten percent of the ordinary wage, which makes the result depend on the hourly rate checked
    // below.
    AllowanceEntry ordinaryPct = allowanceItem(QStringLiteral("N02"), QStringLiteral("8"), {}, "10");
    give(f.settings, f.employee, ordinaryPct);
    give(f.settings, f.employee, deductionItem(QStringLiteral("G02"), QStringLiteral("0")));

    PayRow row = f.calc();
    EXPECT_EQ(row.Gibon, won(80'000));
    EXPECT_EQ(row.baseAmount, won(1'600'000));
    EXPECT_EQ(row.Bonus, won(160'000));
    EXPECT_EQ(row.TimeGub, won(10'000));  // the daily wage over 8 hours, ordinary items aside
    // The hourly rate times 226 hours: 10,000 x 226. The ten percent allowance is then 226,000.
    EXPECT_EQ(row.ordinaryWage, won(2'260'000));
    EXPECT_EQ(row.allowance[1], won(226'000));
    EXPECT_EQ(row.N, won(1'600'000 + 160'000 + 50'000 + 226'000));
    // Employment insurance on the month's base amount: 2,036,000 x 0.65 % = 13,234.
    EXPECT_EQ(row.deduction[1], won(13'230));
    // 80,000 a day lies under the 150,000 free per day: nothing withheld.
    EXPECT_EQ(row.TaxSo, won(0));
    EXPECT_EQ(row.TaxJu, won(0));

    // Joined mid-period: 13 of 20 days and one absence, the daily wage stays whole.
    f.employee.WorkDays = 13;
    GunTaeRow absent = gunTae();
    absent.MinDay = true;
    f.employee.attendance = {absent};
    // The same fixture is calculated again, so the items and the bonus percentage stay as set
    // above. 13 days less one absence leave 12, and 12 x 80,000 = 960,000.
    row = f.calc();
    EXPECT_EQ(row.Gibon, won(80'000));
    EXPECT_EQ(row.WorkDay, 12);
    EXPECT_EQ(row.baseAmount, won(960'000));
}

TEST(CalculatePay, WithheldAllowancesAreNeitherTaxedNorInsured)
{
    // One absence day, an allowance withheld at one absence day, and a deduction linked to
    // attendance that the employee has.
    PayFixture f;
    f.settings.ynLawGo = true;
    AllowanceEntry attendanceBonus = allowanceItem(QStringLiteral("N01"), QStringLiteral("1"), won(100'000));
    attendanceBonus.MinDay1 = true;
    give(f.settings, f.employee, attendanceBonus);
    // A copy under another code, added to the settings but not given to the employee. It separates
    // an allowance that is withheld from one that was never chosen.
    AllowanceEntry notReceived = attendanceBonus;
    notReceived.SuGongNo = QStringLiteral("N02");
    f.settings.items.allowances << notReceived;
    DeductionEntry absenceDeduction = deductionItem(QStringLiteral("G04"), QStringLiteral("1"), won(50'000));
    absenceDeduction.MinTime = true;
    give(f.settings, f.employee, absenceDeduction);
    give(f.settings, f.employee, deductionItem(QStringLiteral("G02"), QStringLiteral("0")));
    GunTaeRow absent = gunTae();
    absent.MinDay = true;
    f.employee.attendance = {absent};

    PayRow row = f.calc();
    // Withheld means a zero amount, while the item the employee does not have stays empty on the
    // next line.
    EXPECT_EQ(row.allowance[0], won(0));
    EXPECT_FALSE(row.allowance[1]);
    EXPECT_EQ(row.DestTaxSo, won(2'000'000));
    // 0.65 % of 2,000,000. Had the withheld 100,000 been counted, the premium would be 13,650.
    EXPECT_EQ(row.deduction[1], won(13'000));
    // Index 3 is G04. The deduction takes nothing here, yet the employee having it is enough for
    // the allowance to be withheld.
    EXPECT_EQ(row.deduction[3], won(0));  // below the threshold of 3 days
    EXPECT_EQ(row.N, won(2'000'000));

    // Without the attendance-linked deduction the allowance is paid.
    f.employee.selectedG[3] = false;
    row = f.calc();
    EXPECT_EQ(row.allowance[0], won(100'000));
    EXPECT_EQ(row.DestTaxSo, won(2'100'000));
}

TEST(PayRowColumns, AreThePayTableAndEmptyAmountsGoInAsNull)
{
    PayFixture f;
    give(f.settings, f.employee, allowanceItem(QStringLiteral("N03"), QStringLiteral("1"), won(1'234)));
    f.employee.WorkDays = 22;
    PayRow row = f.calc();
    // Overwritten after the calculation so that a fractional number of hours makes the trip
    // through the table.
    row.MinTime = 1.25;

    TaxDatabase d;
    QString marks;
    // One placeholder for each column name. Values are bound by position, so values() must return
    // them in the order of columnNames(), or amounts would land in the wrong columns.
    for (int i = 0; i < PayRow::columnNames().size(); ++i)
        marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
    QSqlQuery q(d.db());
    ASSERT_TRUE(q.prepare(QStringLiteral("insert into Pay (%1) values (%2)")
                              .arg(PayRow::columnNames().join(QStringLiteral(", ")), marks)));
    for (const QVariant &v : row.values())
        q.addBindValue(v);
    ASSERT_TRUE(q.exec());

    ASSERT_TRUE(q.exec(QStringLiteral("select * from Pay")));
    ASSERT_TRUE(q.next());
    // Fails when the table has a column that the row does not name, or the other way round.
    EXPECT_EQ(q.record().count(), PayRow::columnNames().size());  // every column of the table
    EXPECT_EQ(q.value("N03").toLongLong(), 1'234);
    // Items not received reach the table as null, not as 0, so the difference between empty and
    // zero is kept in storage.
    EXPECT_TRUE(q.value("N01").isNull());
    EXPECT_TRUE(q.value("G01").isNull());
    EXPECT_TRUE(q.value("MonthNum").isNull());
    EXPECT_TRUE(q.value("PreSo").isNull());
    EXPECT_EQ(q.value("Gubun").toString(), QStringLiteral("0"));
    EXPECT_EQ(q.value("N").toLongLong(), 2'001'234);
    EXPECT_DOUBLE_EQ(q.value("MinTime").toDouble(), 1.25);
}
