/*
 * Checks the reads that feed a premium calculation: the employee's item list, averages over a
 * range of months, the yearly bonus, the item tax rules and the settings from the workplace file.
 * The tests write through the same module that source reads from, so a change made halfway through
 * a test shows at the next call. items() gives rows without amounts, averages() the amounts by
 * code, and applyAverages() joins the two.
 */
#include "insurance/PremiumSource.h"

#include "data/IniFile.h"
#include "payroll/PayrollLoader.h"
#include "support/Workplace.h"

#include <gtest/gtest.h>

namespace {

Money won(std::int64_t w) { return Money::won(w); }

// Employee 0001 with base pay 2,000,000, bonus 400% and the allowances N01 and N03, four
// months of pay, and a second employee whose pay must never count.
class PremiumSourceTest : public ::testing::Test {
protected:
    Workplace w;
    // Has to stay after w: members are initialised in order of declaration, and source is built
    // from w's module.
    PremiumSource source{*w.dm};

    void SetUp() override
    {
        w.dm->qryExec("update SuDang set SuGongName = '직책수당' where SuGongNo = 'N01'");
        w.dm->qryExec("update SuDang set SuGongName = '식대', GuTax = '3', TaxHando = 100000 "
                      "where SuGongNo = 'N03'");
        w.dm->qryExec("insert into SaWon (EmpNo, EmpName, Gibon, Bonus, N01, N03) values "
                      "('0001', '김일', 2000000, 400, '1', '1'), ('0002', '이이', 0, 0, '0', '0')");
        // April pays nothing under N01 yet still counts as a month: 100,000 over four months gives
        // 25,000, and March with April gives 33,334 / 2 = 16,667, cut to 16,660.
        const struct { const char *month; qint64 gibon; qint64 n01; } pay[] = {
            {"2025-01", 1000000, 33333}, {"2025-02", 1100000, 33333},
            {"2025-03", 1300000, 33334}, {"2025-04", 1700000, 0}};
        for (const auto &p : pay) {
            w.dm->qryExec("insert into Pay (PayMonth, EmpNo, Gibon, N01) values (?, '0001', ?, ?)",
                          {p.month, p.gibon, p.n01});
            w.dm->qryExec("insert into Pay (PayMonth, EmpNo, Gibon, N01) values (?, '0002', 9000000, 9000000)",
                          {p.month});
        }
    }
};

TEST_F(PremiumSourceTest, AveragesOverThePeriodCutTo10Won)
{
    struct Case { const char *from, *to; int count; qint64 gibon, n01; };
    const Case cases[] = {
        {"", "", 4, 1275000, 25000},               // no bound: every row of the employee
        {"2025-02", "2025-03", 2, 1200000, 33330},  // 33,333.5 cut to 10 won
        {"2025-03", "", 2, 1500000, 16660},
        {"", "2025-02", 2, 1050000, 33330},
        {"2025-02", "2025-02", 1, 1100000, 33330},
    };
    for (const Case &c : cases) {
        const auto a = source.averages("0001", c.from, c.to, {"Gibon", "N01", "N03"});
        const QString what = QString::fromLatin1(c.from) + "~" + QString::fromLatin1(c.to);
        EXPECT_EQ(a.payCount, c.count) << what.toStdString();
        EXPECT_EQ(a.keum.value("Gibon"), won(c.gibon)) << what.toStdString();
        EXPECT_EQ(a.keum.value("N01"), won(c.n01)) << what.toStdString();
        EXPECT_EQ(a.keum.value("N03"), Money()) << what.toStdString();
    }
}

TEST_F(PremiumSourceTest, APeriodWithoutPayGivesNoCountAndNoAverages)
{
    const auto a = source.averages("0001", "2026-01", "", {"Gibon"});
    EXPECT_EQ(a.payCount, 0);
    EXPECT_TRUE(a.keum.isEmpty());

    // The 5,000 plays an amount from earlier, which the average replaces rather than adds to.
    QList<InsuItem> items{{"Gibon", "기본급", won(5000)}};
    // The window applies nothing after such a load; a load that did find rows replaces all.
    applyAverages(items, source.averages("0001", "", "", {"Gibon"}), {}, {});
    EXPECT_EQ(items.at(0).keum, won(1275000));
}

TEST_F(PremiumSourceTest, CodesOutsideThePayColumnsNeverReachTheStatement)
{
    // EmpNo is a column of Pay but no pay item, so it is dropped like the text with a statement in
    // it, and the valid code is still averaged. The 8 rows left are two employees over four
    // months.
    const auto a = source.averages("0001", "", "", {"Gibon; drop table Pay", "EmpNo", "Gibon"});
    EXPECT_EQ(a.payCount, 4);
    EXPECT_EQ(a.keum.keys(), QList<QString>{"Gibon"});
    EXPECT_EQ(w.count("select count(*) from Pay"), 8);
}

TEST_F(PremiumSourceTest, ItemListByKind)
{
    const auto codesNames = [](const QList<InsuItem> &items) {
        QStringList out;
        for (const InsuItem &i : items)
            out << i.code + ":" + i.name + ":" + i.keum.toString();
        return out;
    };
    EXPECT_EQ(codesNames(source.items("0001", InsuKind::Kuk)),
              (QStringList{"Gibon:기본급:0", "N01:직책수당:0", "N03:식대:0"}));
    EXPECT_EQ(codesNames(source.items("0001", InsuKind::Gun)),
              (QStringList{"Gibon:기본급:0", "N01:직책수당:0", "N03:식대:0", "G01:국민연금:0",
                           "G02:고용보험:0"}));
    // Without an employee's row the health list has no G01 and G02 rows either.
    EXPECT_TRUE(source.items("0009", InsuKind::Gun).isEmpty());
}

TEST_F(PremiumSourceTest, DeductionRowsTakeTheCallersPremiums)
{
    QList<InsuItem> items = source.items("0001", InsuKind::Gun);
    // G01 and G02 are asked for as pay columns too, yet the two amounts handed over are what ends
    // up in those rows.
    applyAverages(items, source.averages("0001", "", "", {"Gibon", "N01", "N03", "G01", "G02"}),
                  won(90000), won(13000));
    QStringList amounts;
    for (const InsuItem &i : items)
        amounts << i.keum.toString();
    EXPECT_EQ(amounts, (QStringList{"1275000", "25000", "0", "90000", "13000"}));
}

TEST_F(PremiumSourceTest, AnnualBonusAndItemTaxes)
{
    // The bonus is a percentage of base pay: 2,000,000 x 400% = 8,000,000, and the fraction in
    // 150.5 counts, giving 3,010,000.
    EXPECT_EQ(source.annualBonus("0001"), won(8000000));
    w.dm->qryExec("update SaWon set Bonus = 150.5 where EmpNo = '0001'");
    EXPECT_EQ(source.annualBonus("0001"), won(3010000));
    EXPECT_EQ(source.annualBonus("0009"), Money());

    const ItemTaxes taxes = source.itemTaxes();
    EXPECT_EQ(taxes.value("N03").guTax, "3");
    EXPECT_EQ(taxes.value("N03").taxHando, won(100000));
    EXPECT_FALSE(taxes.contains("Gibon"));
}

TEST_F(PremiumSourceTest, SettingsFromTheWorkplaceFileWithDefaults)
{
    PremiumSettings s = source.settings();
    EXPECT_EQ(s.lawKuk.toString(), "4.5");
    EXPECT_EQ(s.lawGo.toString(), "0.65");
    EXPECT_EQ(s.lawGun.toString(), "2.995");
    EXPECT_EQ(s.lawJangKi.toString(), "3.275");
    // Unlike the rates, a bound that is not in the file has no default to fall back on: it reads
    // as zero, which the calculation refuses.
    EXPECT_TRUE(s.minWonKuk.isZero());

    w.dm->iniWriteStr("SetCompany", "LawGo", "0.9");
    w.dm->iniWriteStr("SetCompany", "MinWonKuk", "400000");
    // Commas make a bound unreadable, and it comes back as zero, not as 6; a rate written that way
    // throws instead.
    w.dm->iniWriteStr("SetCompany", "MaxWonKuk", "6,370,000");
    s = source.settings();
    EXPECT_EQ(s.lawGo.toString(), "0.9");
    EXPECT_EQ(s.minWonKuk, won(400000));
    EXPECT_TRUE(s.maxWonKuk.isZero());
}

// The premium window and the payroll read one text alike: a malformed rate is refused by both
// with the same message, never replaced by the default in one of them.
TEST_F(PremiumSourceTest, MalformedRateIsRefusedAsThePayrollRefusesIt)
{
    for (const char *text : {"3,545", "-4.5", "101", "abc"}) {
        w.dm->iniWriteStr("SetCompany", "LawGun", QString::fromLatin1(text));
        QString runError;
        // Runs first so that runError holds the payroll's message by the time the exception's
        // message is compared with it.
        EXPECT_FALSE(readPaySettings(IniFile(w.dm->settingsPath()), &runError).has_value()) << text;
        try {
            source.settings();
            ADD_FAILURE() << "the premium window took " << text;
        } catch (const DataValueError &e) {
            EXPECT_EQ(e.message(), runError) << text;
            EXPECT_TRUE(e.message().contains(QStringLiteral("LawGun '%1'").arg(QLatin1String(text))));
        }
    }
}

TEST(PremiumMonthBound, AnEmptyMaskedMonthSetsNoBound)
{
    // The mask leaves its dash behind when nothing is typed; averages() takes the resulting empty
    // text as no limit.
    EXPECT_EQ(monthBound("    -  "), QString());
    EXPECT_EQ(monthBound("2025-03"), "2025-03");
}

}  // namespace
