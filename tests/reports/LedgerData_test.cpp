/*
 * Tests the two steps that come before a pay ledger is printed. selectLedger turns the month text,
 * the two boxes and the job code into a month and title, or into a refusal; readLedger takes that
 * selection and fetches items and pay rows from a workplace set up for the test. The day-rate
 * ledger is limited to flagged items and to rows of the day-rate job type, while the regular one
 * has the whole item list and, unless a job is chosen, all rows of the month.
 */
#include "reports/LedgerData.h"

#include "reports/LedgerWorkplace.h"

namespace {

using Outcome = LedgerSelection::Outcome;

TEST(LedgerSelection, MonthBoxesAndJobGiveTitleOrRefusal)
{
    // Month and title are empty for a refusal, and the message may be empty too, as it is for a
    // blank part of the month.
    struct Case {
        const char *month;
        bool daily, byJob;
        const char *job;
        Outcome outcome;
        const char *payMonth, *title, *message;
    };
    // A one-digit month is accepted with its blank on either side and comes back as two digits:
    // "2013-3 " and "2013- 3" both give 2013-03.
    const Case cases[] = {
        {"2026-11", false, false, "", Outcome::Ok, "2026-11", "2026년 11월 급여대장", ""},
        {"2013-3 ", false, false, "", Outcome::Ok, "2013-03", "2013년 3월 급여대장", ""},
        {"2013- 3", true, false, "", Outcome::Ok, "2013-03", "2013년 3월 일용직 급여대장", ""},
        {"2013-03", false, true, "02", Outcome::Ok, "2013-03", "2013년 3월 급여대장", ""},
        {"    -  ", false, false, "", Outcome::EmptyMonth, "", "", "해당하는 월을 입력하세요"},
        {"2013-  ", false, false, "", Outcome::BlankPart, "", "", ""},
        {"2013-x1", false, false, "", Outcome::BadMonth, "", "", "'x1'은(는) 올바른 정수 값이 아닙니다."},
        {"2013-03", false, true, "", Outcome::NoJob, "", "", "직종을 선택하세요."},
        // The month comes first.
        {"", false, true, "", Outcome::EmptyMonth, "", "", "해당하는 월을 입력하세요"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.month) + (c.daily ? " daily" : "") + (c.byJob ? " job" : ""));
        const LedgerSelection s =
            selectLedger({QString::fromUtf8(c.month), c.daily, c.byJob, QString::fromUtf8(c.job)});
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.payMonth, QString::fromUtf8(c.payMonth));
        EXPECT_EQ(s.title, QString::fromUtf8(c.title));
        EXPECT_EQ(s.message, QString::fromUtf8(c.message));
        if (s.ok())
            EXPECT_EQ(s.jobCode, QString::fromUtf8(c.job));
    }
}

// A list and not a set, so order and repeated rows count in the comparison.
QStringList numbers(const Ledger &l)
{
    QStringList out;
    for (const PayslipRow &r : l.rows)
        out << r.EmpNo;
    return out;
}

TEST(LedgerRead, RegularLedgerHasEveryItemAndRowsOfTheMonthInNumberOrder)
{
    LedgerWorkplace w(17, 8, {1});
    // Inserted out of order, so that number order in the result must come from the reading.
    for (const char *no : {"0003", "0001", "0002"})
        w.addJobPay("2026-11", no, QStringLiteral("사원") + no, "01");
    w.addJobPay("2026-11", "0004", "일용0004", "02", 80000);
    // A row of October for an employee who is also paid in November; it must stay out.
    w.addJobPay("2026-10", "0001", "사원0001", "01");
    const LedgerResult r = readLedger(*w.dm, selectLedger({"2026-11"}));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    const Ledger &l = r.ledger;
    EXPECT_FALSE(l.daily);
    EXPECT_EQ(l.title, "2026년 11월 급여대장");
    EXPECT_EQ(l.company, "한빛상사");
    // Day-rate rows are part of the regular ledger too.
    EXPECT_EQ(numbers(l), QStringList({"0001", "0002", "0003", "0004"}));
    ASSERT_EQ(l.allowances.size(), 17);
    EXPECT_EQ(l.allowances.at(16), (LedgerItem{"N17", "수당17"}));
    ASSERT_EQ(l.deductions.size(), 8);
    EXPECT_EQ(l.deductions.at(7), (LedgerItem{"G08", "공제8"}));
    const PayslipRow &first = l.rows.first();
    EXPECT_EQ(first.allowances.size(), 17);
    // Allowance i pays i x 1,000 and deduction i takes i x 100: index 16 is N17 and index 7 is
    // G08.
    EXPECT_EQ(first.allowances.at(16), Money::won(17000));
    EXPECT_EQ(first.deductions.at(7), Money::won(800));
    // 210,000 is 1,000 x (1 + .. + 20), more than the 153,000 of the seventeen listed items, so N
    // is not the sum of the listed columns.
    EXPECT_EQ(first.N, Money::won(2150000 + 210000));
    EXPECT_EQ(first.Hobong, "1호봉");
    EXPECT_EQ(first.TaxJu, Money::won(3500));
}

TEST(LedgerRead, JobFilterSelectsOnlyThatJobType)
{
    LedgerWorkplace w(3, 2, {1});
    w.addJobPay("2026-11", "0001", "사원0001", "01");
    w.addJobPay("2026-11", "0002", "일용0002", "02", 80000);
    w.addJobPay("2026-11", "0003", "사원0003", "01");
    const QString day = jobCodeByName(*w.dm, "일용직");
    EXPECT_EQ(day, "02");
    // An unknown name gives an empty code, which selectLedger refuses when the job box is on.
    EXPECT_EQ(jobCodeByName(*w.dm, "없는직종"), "");
    EXPECT_EQ(numbers(readLedger(*w.dm, selectLedger({"2026-11", false, true, day})).ledger),
              QStringList({"0002"}));
    EXPECT_EQ(numbers(readLedger(*w.dm, selectLedger({"2026-11", false, true, "01"})).ledger),
              QStringList({"0001", "0003"}));
    // The box without the filter: every row.
    EXPECT_EQ(numbers(readLedger(*w.dm, selectLedger({"2026-11", false, false, "01"})).ledger).size(), 3);
}

TEST(LedgerRead, DayRateLedgerListsTheFlaggedItemsOfTheFirstDayRateJobType)
{
    // Twelve flagged allowances: ten listed; eight flagged deductions: six listed.
    LedgerWorkplace w(20, 10, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}, {1, 3, 4, 5, 6, 7, 8, 9});
    w.addJobPay("2026-11", "0002", "일용0002", "02", 80000);
    w.addJobPay("2026-11", "0001", "사원0001", "01");
    w.addJobPay("2026-11", "0003", "일용0003", "02", 90000);
    const LedgerSelection s = selectLedger({"2026-11", true});
    const LedgerResult r = readLedger(*w.dm, s);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    const Ledger &l = r.ledger;
    EXPECT_TRUE(l.daily);
    EXPECT_EQ(l.title, "2026년 11월 일용직 급여대장");
    EXPECT_EQ(numbers(l), QStringList({"0002", "0003"}));
    QStringList codes;
    for (const LedgerItem &i : l.allowances)
        codes << i.code;
    // The first ten flagged codes in code order: N03 is not flagged, N12 and N14 come too late.
    EXPECT_EQ(codes, QStringList({"N01", "N02", "N04", "N05", "N06", "N07", "N08", "N09", "N10", "N11"}));
    EXPECT_EQ(l.allowances.at(2).name, "수당4");
    codes.clear();
    for (const LedgerItem &i : l.deductions)
        codes << i.code;
    EXPECT_EQ(codes, QStringList({"G01", "G03", "G04", "G05", "G06", "G07"}));
    EXPECT_EQ(l.deductions.at(1).name, "공제3");
    // Amounts follow the listed columns; N12 and N14 stay inside N only.
    const PayslipRow &row = l.rows.first();
    EXPECT_EQ(row.allowances.size(), 10);
    // Position 2 is N04 because N03 is skipped, hence 4,000; in the same way position 5 of the
    // deductions is G07, hence 700.
    EXPECT_EQ(row.allowances.at(2), Money::won(4000));
    EXPECT_EQ(row.deductions.at(5), Money::won(700));
    EXPECT_EQ(row.N, Money::won(80000 + 210000));
    // A second print lists the same columns.
    const LedgerResult again = readLedger(*w.dm, s);
    EXPECT_EQ(again.ledger.allowances, l.allowances);
    EXPECT_EQ(again.ledger.deductions, l.deductions);
}

TEST(LedgerRead, RefusalsWithoutDayRateJobTypeOrRows)
{
    // Set up without flagged items, this workplace has no day-rate job type, and that refusal
    // comes although the month has a row. December is a valid selection, so its refusal comes from
    // the reading.
    LedgerWorkplace w(3, 2);
    w.addJobPay("2026-11", "0001", "사원0001", "01");
    EXPECT_EQ(readLedger(*w.dm, selectLedger({"2026-11", true})).message,
              "직종폼에 일용직이 등록되지 않았습니다.");
    EXPECT_EQ(readLedger(*w.dm, selectLedger({"2026-12"})).message, "등록된 자료가 없습니다.");

    LedgerWorkplace day(3, 2, {1});
    day.addJobPay("2026-11", "0001", "사원0001", "01");
    // A day-rate job type but no row paid by day rate.
    EXPECT_EQ(readLedger(*day.dm, selectLedger({"2026-11", true})).message,
              "등록된 자료가 없습니다.");
}

}  // namespace
