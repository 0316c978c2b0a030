/*
 * Follows a payslip from the operator's input to its printed lines. selectPayslips turns the month
 * and number range into a selection, readPayslips fetches the matching Pay rows with their items,
 * and allowanceLines and deductionLines lay those items out on a fixed number of lines. The tests
 * take these steps in that order, and the later ones use the earlier functions to get their rows.
 * Amounts rise by slot, 1,000 per allowance and 100 per deduction, so a sum tells which slots went
 * into it.
 */
#include "reports/PayslipData.h"

#include "reports/PayslipWorkplace.h"

namespace {

using Outcome = PayslipSelection::Outcome;

TEST(PayslipSelection, MonthFieldGivesPayMonthTitleOrItsRefusal)
{
    struct Case {
        const char *month;
        Outcome outcome;
        const char *payMonth;
        const char *title;
        const char *message;
    };
    // The month is padded for the key but not in the title: "2013-3 " gives 2013-03 and 3월. A
    // field with both parts blank gets a sentence, one with a single blank part is refused with an
    // empty message, and a part that is no number is quoted in the message.
    const Case cases[] = {
        {"2013-3 ", Outcome::Ok, "2013-03", "2013년 3월 급여 지급 명세서", ""},
        {"2013- 3", Outcome::Ok, "2013-03", "2013년 3월 급여 지급 명세서", ""},
        {"2026-11", Outcome::Ok, "2026-11", "2026년 11월 급여 지급 명세서", ""},
        {"2026-01", Outcome::Ok, "2026-01", "2026년 1월 급여 지급 명세서", ""},
        {"    -  ", Outcome::EmptyMonth, "", "", "해당하는 월을 입력하세요"},
        {"", Outcome::EmptyMonth, "", "", "해당하는 월을 입력하세요"},
        {"2013-  ", Outcome::BlankPart, "", "", ""},
        {"    -03", Outcome::BlankPart, "", "", ""},
        {"2013-x1", Outcome::BadMonth, "", "", "'x1'은(는) 올바른 정수 값이 아닙니다."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month);
        const PayslipSelection s = selectPayslips({QString::fromUtf8(c.month), {}, {}});
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.payMonth, QString::fromUtf8(c.payMonth));
        EXPECT_EQ(s.title, QString::fromUtf8(c.title));
        EXPECT_EQ(s.message, QString::fromUtf8(c.message));
    }
}

TEST(PayslipSelection, RangeIsTrimmed)
{
    // Number fields arrive padded with spaces on either side; untrimmed, they would not compare
    // properly with the stored numbers.
    const PayslipSelection s = selectPayslips({"2026-11", " 0003 ", "0007  "});
    EXPECT_EQ(s.fromEmpNo, "0003");
    EXPECT_EQ(s.toEmpNo, "0007");
}

class PayslipRead : public ::testing::Test {
protected:
    // Five allowances and two deductions are named as items, fewer than the slots a Pay row has,
    // so the tests can tell items from slots.
    PayslipWorkplace w{5, 2};

    void SetUp() override
    {
        // Added out of order, with a neighbour month that must never show.
        for (const char *no : {"0004", "0001", "0003", "0002"})
            w.addPay("2013-03", no, QStringLiteral("사원") + no);
        w.addPay("2013-04", "0001", "사원0001");
    }

    // Reads the range and returns just the employee numbers, in the order readPayslips gave them.
    // The month is entered as "2013-3", so each call also depends on its being padded to match the
    // stored 2013-03.
    QStringList numbers(const QString &from, const QString &to)
    {
        QStringList out;
        for (const PayslipRow &r : readPayslips(*w.dm, selectPayslips({"2013-3", from, to}), PayslipLayout::Classic))
            out << r.EmpNo;
        return out;
    }
};

TEST_F(PayslipRead, RangeSelectsRowsOfTheMonthInNumberOrder)
{
    // An empty bound leaves that side open, and both bounds belong to the range. Four rows and not
    // five also show that the April row of 0001 stays out.
    EXPECT_EQ(numbers("", ""), QStringList({"0001", "0002", "0003", "0004"}));
    EXPECT_EQ(numbers("0002", ""), QStringList({"0002", "0003", "0004"}));
    EXPECT_EQ(numbers("", "0002"), QStringList({"0001", "0002"}));
    EXPECT_EQ(numbers("0002", "0003"), QStringList({"0002", "0003"}));
    // A start past the last number, 0004, gives an empty list and not an error.
    EXPECT_TRUE(numbers("0005", "").isEmpty());
}

TEST_F(PayslipRead, RowCarriesStoredColumnsAndItemsInCacheOrder)
{
    // With both bounds the same, the range picks a single employee.
    const auto rows = readPayslips(*w.dm, selectPayslips({"2013-03", "0003", "0003"}), PayslipLayout::Classic);
    ASSERT_EQ(rows.size(), 1);
    const PayslipRow &r = rows.first();
    EXPECT_EQ(r.EmpName, "사원0003");
    EXPECT_EQ(r.DeptName, "총무부");
    EXPECT_EQ(r.PosiName, "대리");
    EXPECT_EQ(r.Hobong, "1호봉");
    EXPECT_EQ(r.WorkDay, 22);
    EXPECT_EQ(r.Gibon, Money::won(2150000));
    EXPECT_EQ(r.TaxSo, Money::won(35000));
    EXPECT_EQ(r.TaxJu, Money::won(3500));
    // N holds all twenty slots although only five are items.
    EXPECT_EQ(r.N, Money::won(2150000 + 210000));
    // Only the named items are listed, five of the twenty slots, while the total above is
    // 2,150,000 + 210,000, the sum of 1,000 to 20,000.
    EXPECT_EQ(r.allowances, QList<Money>({Money::won(1000), Money::won(2000), Money::won(3000),
                                          Money::won(4000), Money::won(5000)}));
    EXPECT_EQ(r.deductions, QList<Money>({Money::won(100), Money::won(200)}));
}

TEST(PayslipLines, FiveItemsLeaveLinesSixToSixteenEmpty)
{
    PayslipWorkplace w(5, 0);
    w.addPay("2013-03", "0001", "김민수");
    const auto rows = readPayslips(*w.dm, selectPayslips({"2013-3", {}, {}}), PayslipLayout::Classic);
    ASSERT_EQ(rows.size(), 1);
    const auto lines = allowanceLines(w.dm->caches(), rows.first());
    // The list has its full length however few items there are; the loop below indexes it up to
    // that length and relies on this.
    ASSERT_EQ(lines.size(), kPayslipAllowanceLines);
    for (int i = 0; i < kPayslipAllowanceLines; ++i) {
        SCOPED_TRACE(i + 1);
        // Index 4 is the last item, 수당5 with 5,000; from index 5 on a line is hidden, with an
        // empty name and a zero amount.
        EXPECT_EQ(lines.at(i).shown, i < 5);
        EXPECT_EQ(lines.at(i).name, i < 5 ? QStringLiteral("수당%1").arg(i + 1) : QString());
        EXPECT_EQ(lines.at(i).amount, i < 5 ? Money::won((i + 1) * 1000) : Money());
    }
    // No deduction items: no deduction line at all.
    const auto deductions = deductionLines(w.dm->caches(), rows.first());
    // Even with no items the lines exist, so callers may index them without asking how many items
    // there are.
    ASSERT_EQ(deductions.size(), kPayslipDeductionLines);
    for (const PayslipLine &l : deductions)
        EXPECT_FALSE(l.shown);
}

TEST(PayslipLines, TwentyItemsShowSixteenWhileTotalsHoldAll)
{
    // More items than the payslip has lines for: twenty against sixteen allowances and ten against
    // eight deductions.
    PayslipWorkplace w(20, 10);
    w.addPay("2013-03", "0001", "김민수", 1000000);
    const auto rows = readPayslips(*w.dm, selectPayslips({"2013-3", {}, {}}), PayslipLayout::Classic);
    ASSERT_EQ(rows.size(), 1);
    const PayslipRow &r = rows.first();
    // Reading does not cut the items; only the step to lines does.
    EXPECT_EQ(r.allowances.size(), 20);
    const auto lines = allowanceLines(w.dm->caches(), r);
    ASSERT_EQ(lines.size(), kPayslipAllowanceLines);
    // Starts at zero and adds up what is printed, to set it against the row's own total.
    Money shown;
    for (const PayslipLine &l : lines) {
        EXPECT_TRUE(l.shown);
        shown += l.amount;
    }
    EXPECT_EQ(lines.last().name, "수당16");
    // 16 × 17 / 2 = 136, so the printed lines add up to 136,000, which is 74,000 less than the
    // allowances inside N.
    EXPECT_EQ(shown, Money::won(136000));             // 1..16 thousand
    EXPECT_EQ(r.N, Money::won(1000000 + 210000));    // 1..20 thousand still inside N
    const auto deductions = deductionLines(w.dm->caches(), r);
    ASSERT_EQ(deductions.size(), kPayslipDeductionLines);
    EXPECT_EQ(deductions.last().name, "공제8");
    // 38,500 is the two taxes, 35,000 and 3,500; 5,500 is the sum of 100 to 1,000 over all ten
    // deductions, of which the eight lines show 3,600.
    EXPECT_EQ(r.G, Money::won(38500 + 5500));        // G09, G10 inside the total
}

}  // namespace
