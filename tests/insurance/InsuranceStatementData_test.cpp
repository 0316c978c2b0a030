/*
 * Checks how a typed year is accepted and how a year's premiums are read into a statement of one
 * row per employee and twelve months. The year tests need no database, while the others fill a
 * workplace with employees and pay rows and read it back for one kind of insurance. Amounts are
 * chosen so that a wrong month, year, employee or column changes a figure. A read that cannot give
 * a true statement has to answer with a message or throw.
 */
#include "insurance/InsuranceStatementData.h"

#include "data/DataValueError.h"
#include "data/DbError.h"
#include "insurance/StatementWorkplace.h"

namespace {

using Outcome = StatementYear::Outcome;

// Blanks around the text are dropped before judging, so blanks alone count as empty, while "201 "
// is three digits and bad. The accepted range is 1900 to 2999, both ends included.
TEST(StatementYear, ExactlyFourDigitsOfAYearThatCanHoldPayroll)
{
    struct Case {
        const char *text;
        Outcome outcome;
        int year;
    };
    const Case cases[] = {
        {"2026", Outcome::Ok, 2026},
        {" 2026 ", Outcome::Ok, 2026},
        {"1900", Outcome::Ok, 1900},
        {"2999", Outcome::Ok, 2999},
        {"", Outcome::Empty, 0},
        {"    ", Outcome::Empty, 0},
        // What a four-digit field still lets through when typed short or with blanks.
        {"201", Outcome::Bad, 0},
        {"201 ", Outcome::Bad, 0},
        {"2 26", Outcome::Bad, 0},
        {"0201", Outcome::Bad, 0},
        {"1899", Outcome::Bad, 0},
        {"3000", Outcome::Bad, 0},
        {"20266", Outcome::Bad, 0},
        {"abcd", Outcome::Bad, 0},
        {"+202", Outcome::Bad, 0},
        {"-202", Outcome::Bad, 0},
        {"２０２６", Outcome::Bad, 0},  // full-width digits are no year either
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The year is 0 for anything but Ok. The table holds UTF-8, which the full-width digits
        // need to arrive as characters.
        const StatementYear y = selectStatementYear(QString::fromUtf8(c.text));
        EXPECT_EQ(y.outcome, c.outcome);
        EXPECT_EQ(y.year, c.year);
    }
}

// Keeps the row order, so comparing with it checks the sorting as well as who is listed.
QStringList numbers(const InsuranceStatement &s)
{
    QStringList out;
    for (const InsuranceStatementRow &r : s.rows)
        out << r.EmpNo;
    return out;
}

TEST(InsuranceStatementRead, YearOnlyAndEmployeesStillRegistered)
{
    StatementWorkplace w;
    w.addEmployee("0002", "이영희", "2013-03-02", "2026-09-30");
    w.addEmployee("0001", "김민수");
    w.addEmployee("0003", "박칠월", "2026-07-01");
    // 0004 was paid, then their SaWon row deleted.
    for (int m = 1; m <= 12; ++m) {
        const QString month = QStringLiteral("2026-%1").arg(m, 2, 10, QLatin1Char('0'));
        // The month is part of the amount, 100001 for January and 100012 for December, so a
        // premium put under the wrong month is noticed.
        w.addPay(month, "0001", 100000 + m);
        if (m <= 9)
            w.addPay(month, "0002", 90000);
        if (m >= 7)
            w.addPay(month, "0003", 70000 + m);
        w.addPay(month, "0004", 50000);
    }
    // The years around are not counted.
    w.addPay("2025-12", "0001", 999999);
    w.addPay("2027-01", "0001", 888888);

    const InsuranceStatementResult r = readInsuranceStatement(*w.dm, InsuKind::Kuk, 2026);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    const InsuranceStatement &s = r.statement;
    EXPECT_EQ(s.title, "국민연금 보험료 납입내역");
    EXPECT_EQ(s.period, "기간 : 2026년 1월 ~ 2026년 12월");
    EXPECT_EQ(s.company, "한빛상사");
    EXPECT_EQ(s.companyNo, "214-81-35790");
    ASSERT_EQ(s.monthHeadings.size(), 12);
    EXPECT_EQ(s.monthHeadings.first(), "2026.1");
    EXPECT_EQ(s.monthHeadings.last(), "2026.12");
    // 0002 was added before 0001, so this order comes from the read and not from the inserts.
    EXPECT_EQ(numbers(s), QStringList({"0001", "0002", "0003"}));

    const InsuranceStatementRow &kim = s.rows.at(0);
    EXPECT_EQ(kim.EmpName, "김민수");
    EXPECT_EQ(kim.JuminNo, "800101-1000001");
    EXPECT_EQ(kim.InDate, "2020-03-02");
    EXPECT_EQ(kim.OutDate, "");  // the blank mask
    EXPECT_EQ(kim.Mon[0], Money::won(100001));
    EXPECT_EQ(kim.Mon[11], Money::won(100012));
    // The months 1 to 12 add up to 78, giving 1,200,078; the 999999 and 888888 of the neighbouring
    // years would show at once.
    EXPECT_EQ(kim.MonSum(), Money::won(12 * 100000 + 78));

    const InsuranceStatementRow &lee = s.rows.at(1);
    EXPECT_EQ(lee.OutDate, "2026-09-30");
    EXPECT_EQ(lee.Mon[8], Money::won(90000));
    EXPECT_TRUE(lee.Mon[9].isZero());
    EXPECT_EQ(lee.MonSum(), Money::won(9 * 90000));

    // Paid only from July: listed, with nothing before.
    const InsuranceStatementRow &park = s.rows.at(2);
    for (int m = 0; m < 6; ++m)
        EXPECT_TRUE(park.Mon[m].isZero()) << m + 1;
    EXPECT_EQ(park.Mon[6], Money::won(70007));
    // Six months from July, 420,000 and 57 for the month numbers.
    EXPECT_EQ(park.MonSum(), Money::won(6 * 70000 + 7 + 8 + 9 + 10 + 11 + 12));

    // Entries 0 to 11 are the months and entry 12 is the whole year. January gives 190,001 and
    // July 260,014, both without the 50,000 of 0004, so the totals agree with the rows listed. The
    // year comes to 2,430,135.
    const auto t = s.totals();
    EXPECT_EQ(t[0], Money::won(100001 + 90000));
    EXPECT_EQ(t[6], Money::won(100007 + 90000 + 70007));
    EXPECT_EQ(t[12], kim.MonSum() + lee.MonSum() + park.MonSum());
}

TEST(InsuranceStatementRead, EachKindReadsItsOwnColumn)
{
    StatementWorkplace w;
    w.addEmployee("0001", "김민수");
    w.addPay("2026-03", "0001", 120000);
    const struct {
        InsuKind kind;
        const char *title;
        qint64 march;
    } cases[] = {
        {InsuKind::Kuk, "국민연금 보험료 납입내역", 120000},
        {InsuKind::Go, "고용보험 보험료 납입내역", 12001},
        {InsuKind::Gun, "건강보험 보험료 납입내역", 240000},
    };
    // One pay row carries three different premiums, so reading another kind's column gives a wrong
    // March. The equal sum shows that the other months stay zero.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        const InsuranceStatementResult r = readInsuranceStatement(*w.dm, c.kind, 2026);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.statement.title, c.title);
        EXPECT_EQ(r.statement.rows.first().Mon[2], Money::won(c.march));
        EXPECT_EQ(r.statement.rows.first().MonSum(), Money::won(c.march));
    }
}

TEST(InsuranceStatementRead, APremiumStoredAsTextNamesItsRowInsteadOfCountingAsZero)
{
    SKIP_ON_SERVER("the server's money column cannot hold text");
    StatementWorkplace w;
    w.addEmployee("0001", "김민수");
    w.addPay("2026-03", "0001", 120000);
    // SQLite takes text in this column. The error must name both the employee and the stored text,
    // so that the row can be found and corrected.
    w.dm->qryExec("update Pay set G03 = '12만원' where EmpNo = '0001'");
    try {
        readInsuranceStatement(*w.dm, InsuKind::Gun, 2026);
        ADD_FAILURE() << "no error";
    } catch (const DataValueError &e) {
        EXPECT_TRUE(e.message().contains("0001")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("12만원")) << e.message().toStdString();
    }
}

TEST(InsuranceStatementRead, RefusalsAndFailuresAreNeverAnEmptyStatement)
{
    StatementWorkplace w;
    w.addEmployee("0001", "김민수");
    w.addPay("2026-03", "0001", 120000);
    w.addPay("2025-05", "0002", 50000);  // no SaWon row

    // No Pay row in the year, or only rows of employees no longer registered.
    for (int year : {2024, 2025}) {
        // 2024 has no pay at all and 2025 only that of 0002; both get the same message.
        const InsuranceStatementResult r = readInsuranceStatement(*w.dm, InsuKind::Gun, year);
        EXPECT_EQ(r.message, kStatementNoEmployees) << year;
    }

    // A pay month that sorts inside the year but is no month of it.
    w.dm->qryExec("update Pay set G03 = 1000, PayMonth = '2026-13' where EmpNo = '0001'");
    // As text '2026-13' falls between '2026-12' and '2027-01', so a range over the year lets it
    // through, yet there is no thirteenth column to put it in.
    EXPECT_THROW(readInsuranceStatement(*w.dm, InsuKind::Gun, 2026), DataValueError);

    // The database refusing the read is thrown, not an empty statement.
    w.dm->qryExec("drop table SaWon");
    // Comes last, since the reads above need the table.
    EXPECT_THROW(readInsuranceStatement(*w.dm, InsuKind::Kuk, 2026), DbError);
}

}  // namespace
