#include "payroll/PayReview.h"

#include "PayFixture.h"

namespace {

// Brackets of 100,000 won from 1,000,000 to 4,000,000; the tax of a bracket is its lower
// bound / 100 for one dependant and 1,000 less per further dependant.
TaxTable steps()
{
    QList<TaxTable::Bracket> b;
    for (std::int64_t above = 1'000'000; above < 4'000'000; above += 100'000) {
        QList<std::int64_t> tax;
        for (int i = 0; i < 11; ++i)
            tax << above / 100 - 1'000 * i;
        b.push_back({above, above + 100'000, tax});
    }
    return TaxTable(QStringLiteral("2026-01"), b);
}

// A per-day meal allowance N01 (5,000 a day), a fixed taxable N02, a per-day N03 linked to
// overtime, a per-day N04 the employee does not receive; deduction G04.
PayItemDefs items()
{
    PayItemDefs d;
    AllowanceEntry meal = allowanceItem("N01", "1", won(5'000));
    meal.WorkDay = true;
    meal.GuTax = "3";
    meal.TaxHando = won(100'000);
    AllowanceEntry fixed = allowanceItem("N02", "1", won(200'000));
    AllowanceEntry overtime = allowanceItem("N03", "1", won(7'000));
    overtime.WorkDay = true;
    overtime.ExtTime = true;
    AllowanceEntry other = allowanceItem("N04", "1", won(3'000));
    other.WorkDay = true;
    d.allowances = {meal, fixed, overtime, other};
    d.deductions = {deductionItem("G04", "1", won(10'000))};
    return d;
}

ReviewEmployee employee(int famNo = 1)
{
    ReviewEmployee e;
    e.FamNo = famNo;
    e.selectedN[0] = e.selectedN[1] = e.selectedN[2] = true;
    return e;
}

// 2026-03, 22 days, base 2,000,000; stored totals as the run wrote them.
ReviewRow row()
{
    return {{"PayMonth", "2026-03"}, {"Gubun", "0"},        {"EmpNo", "0001"},
            {"EmpName", "김철수"},   {"PayType", "01"},     {"WorkDay", 22},
            {"Gibon", 2'000'000},    {"Bonus", 0},          {"TaxSo", 21'000},
            {"TaxJu", 2'100},        {"DestTaxSo", 2'210'000}, {"PreSo", QVariant()},
            {"PreTaxSo", QVariant()}, {"MonthNum", QVariant()}, {"N01", 110'000},
            {"N02", 200'000},        {"N03", 14'000},       {"N04", QVariant()},
            {"G04", 10'000},         {"Gabul", 50'000},     {"N", 2'324'000},
            {"G", 83'100},           {"RealMoney", 2'240'900}};
}

Money m(const ReviewRow &r, const char *c) { return Money::fromSql(r.value(c)); }

} // namespace

TEST(PayReview, WithBothBoxesTickedOnlyTheTotalsFollowTheTypedValues)
{
    ReviewRow r = row();
    r["WorkDay"] = 20;            // per-day amounts stay as they are
    r["TaxSo"] = "12345";         // the operator's own tax, kept to the won
    r["N02"] = "250000";
    ReviewRow before = r;
    recalcReviewRow(r, items(), {}, employee(), steps());

    EXPECT_EQ(m(r, "N"), won(2'000'000 + 110'000 + 250'000 + 14'000));
    EXPECT_EQ(m(r, "G"), won(12'345 + 2'100 + 50'000 + 10'000));
    EXPECT_EQ(m(r, "RealMoney"), m(r, "N") - m(r, "G"));
    for (const char *total : {"N", "G", "RealMoney"})
        before.remove(total);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(r.value(it.key()), it.value()) << it.key().toStdString();
}

TEST(PayReview, PerDayAllowancesFollowTheWorkingDaysWhenWorkDayIsUnticked)
{
    ReviewRow r = row();
    r["WorkDay"] = 20;
    const Money nBefore = won(2'324'000);
    recalcReviewRow(r, items(), {.workDayByHand = false}, employee(), steps());

    EXPECT_EQ(m(r, "N01"), won(100'000));
    EXPECT_EQ(r.value("N03").toInt(), 14'000) << "linked to attendance: left alone";
    EXPECT_TRUE(r.value("N04").isNull()) << "not received: stays empty";
    EXPECT_EQ(m(r, "N02"), won(200'000));
    EXPECT_EQ(m(r, "N"), nBefore - won(10'000));
    EXPECT_EQ(m(r, "TaxSo"), won(21'000)) << "the tax box is still ticked";
}

TEST(PayReview, PerDayAmountsAreExactToTheUnit)
{
    PayItemDefs d = items();
    d.allowances[0].vMoney = Money::parse("3333.3333").value();
    ReviewRow r = row();
    r["WorkDay"] = 3;
    recalcDayItems(r, d, employee());
    EXPECT_EQ(m(r, "N01"), Money::parse("9999.9999").value());
}

TEST(PayReview, TaxIsLookedUpAgainWhenLawSoIsUnticked)
{
    struct Case {
        const char *name;
        std::int64_t gibon;
        int famNo;
        QVariant payType;
        int workDay;
        std::int64_t dest, taxSo, taxJu;
    };
    // Taxable: base + N01 above its limit of 100,000 (10,000) + N02 200,000 + N03 14,000.
    const Case cases[] = {
        {"ordinary", 2'000'000, 1, "01", 22, 2'224'000, 22'000, 2'200},
        {"family of three", 2'000'000, 3, "01", 22, 2'224'000, 20'000, 2'000},
        {"family 0 counts as 1", 2'000'000, 0, "01", 22, 2'224'000, 22'000, 2'200},
        // Exactly on a bound the bracket that opens there is taken (이상/미만), as in the run.
        {"on a bound", 1'976'000, 1, "01", 22, 2'200'000, 22'000, 2'200},
        {"just below a bound", 1'975'999, 1, "01", 22, 2'199'999, 21'000, 2'100},
        // A daily wage is taxed by the daily wages' rule, not from the table:
        // (250,000 - 150,000) x 2.7 % x 22; at 100,000 a day nothing.
        {"daily wage", 250'000, 1, "05", 22, 5'724'000, 59'400, 5'940},
        {"daily wage under the free amount", 100'000, 1, "05", 22, 2'424'000, 0, 0},
        {"below the table", 100'000, 1, "01", 22, 324'000, 0, 0},
    };
    for (const Case &c : cases) {
        ReviewRow r = row();
        r["Gibon"] = qlonglong(c.gibon);
        r["PayType"] = c.payType;
        r["WorkDay"] = c.workDay;
        recalcReviewRow(r, items(), {.taxByHand = false}, employee(c.famNo), steps());
        EXPECT_EQ(m(r, "DestTaxSo"), won(c.dest)) << c.name;
        EXPECT_EQ(m(r, "TaxSo"), won(c.taxSo)) << c.name;
        EXPECT_EQ(m(r, "TaxJu"), won(c.taxJu)) << c.name;
        EXPECT_EQ(m(r, "G"), won(c.taxSo + c.taxJu + 50'000 + 10'000)) << c.name;
    }
}

TEST(PayReview, ABonusMonthWithSeveralMonthsIsAveragedAndOneMonthIsNot)
{
    // Bonus 1,000,000: taxable 3,224,000. Five earlier months of 2,000,000 taxed 20,000 each.
    ReviewRow r = row();
    r["Bonus"] = 1'000'000;
    r["PreSo"] = 10'000'000;
    r["PreTaxSo"] = 100'000;
    r["MonthNum"] = 6;
    recalcReviewRow(r, items(), {.taxByHand = false}, employee(), steps());
    // Average (10,000,000 + 3,224,000) / 6 = 2,204,000: the 2,200,000 bracket, tax 22,000.
    EXPECT_EQ(m(r, "DestTaxSo"), won(3'224'000));
    EXPECT_EQ(m(r, "TaxSo"), won(6 * 22'000 - 100'000));
    EXPECT_EQ(m(r, "TaxJu"), won(3'200));

    // As in the run the average is cut to 10 won before the look-up: 2,200,000.16 is
    // 2,200,000, on the bound, in the bracket it opens; 2,199,999.83 is 2,199,990.
    r["PreSo"] = 9'976'001;
    recalcIncomeTax(r, items(), employee(), steps());
    EXPECT_EQ(m(r, "TaxSo"), won(6 * 22'000 - 100'000));
    r["PreSo"] = 9'975'999;
    recalcIncomeTax(r, items(), employee(), steps());
    EXPECT_EQ(m(r, "TaxSo"), won(6 * 21'000 - 100'000));

    // More withheld before than owed: a refund, as the run stores it (not cut), and the local
    // tax cut toward zero to 10 won.
    r["PreTaxSo"] = 126'005;
    recalcIncomeTax(r, items(), employee(), steps());
    EXPECT_EQ(m(r, "TaxSo"), won(-5));
    EXPECT_EQ(m(r, "TaxJu"), won(0));
    r["PreTaxSo"] = 126'555;
    recalcIncomeTax(r, items(), employee(), steps());
    EXPECT_EQ(m(r, "TaxSo"), won(-555));
    EXPECT_EQ(m(r, "TaxJu"), won(-50));

    // MonthNum 1: the monthly look-up of the whole taxable income.
    r["MonthNum"] = 1;
    recalcIncomeTax(r, items(), employee(), steps());
    EXPECT_EQ(m(r, "TaxSo"), won(32'000));
    EXPECT_EQ(m(r, "TaxJu"), won(3'200));
}

TEST(PayReview, DeletesAreRefusedInClosedMonthsOnly)
{
    const QStringList closed = {"2026-01", "2026-02"};
    EXPECT_EQ(deleteRefusal("2026-02", closed), "완결처리된 달이므로 삭제하실수 없습니다.");
    EXPECT_TRUE(deleteRefusal("2026-03", closed).isEmpty());
}

TEST(PayReview, TheSearchBindsOnlyTheConditionsGiven)
{
    const PayItemDefs d = items();
    const QStringList cols = reviewColumns(d);
    EXPECT_EQ(cols.mid(0, 3), QStringList({"PayMonth", "EmpNo", "EmpName"}));
    EXPECT_EQ(cols.mid(15), QStringList({"N01", "N02", "N03", "N04", "N", "G04", "Gabul", "G",
                                         "RealMoney"}));
    EXPECT_EQ(reviewLabel("N02", d), "N02");
    EXPECT_EQ(reviewLabel("DestTaxSo", d), "현 소득");

    struct Case {
        QString empNo, month, where;
        QVariantList binds;
    };
    const Case cases[] = {
        {"", "", "from Pay order by", {}},
        {"0003", "", "where EmpNo = ? order by", {"0003"}},
        {"", "2026-11", "where PayMonth = ? order by", {"2026-11"}},
        {"0003", "2026-11", "where EmpNo = ? and PayMonth = ? order by", {"0003", "2026-11"}},
    };
    for (const Case &c : cases) {
        const ReviewSearch s = reviewSearch(d, c.empNo, c.month);
        EXPECT_TRUE(s.sql.contains(c.where)) << s.sql.toStdString();
        EXPECT_TRUE(s.sql.endsWith("order by PayMonth, Gubun, EmpNo"));
        EXPECT_EQ(s.binds, c.binds);
    }
    EXPECT_EQ(reviewMonth(2015, 3), "2015-03");
    EXPECT_TRUE(reviewMonth(0, 3).isEmpty());
}
