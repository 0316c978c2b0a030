/*
 * Builds yearly insurance statements from a formula and checks the report drawn from them:
 * headings on the pages, two lines per employee, and totals on the last page. Because amounts
 * depend on both employee and month, a misplaced row or column shows up as a wrong number. The
 * tests hand a statement to buildInsuranceStatementReport and read the laid-out elements back by
 * name. Printed amounts are parsed and summed again, so the totals are held against what stands on
 * the paper as well as against the model.
 */
#include "reports/InsuranceStatementReport.h"

#include "data/DisplayFormat.h"
#include "reports/ReportChecks.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// n employees; employee k is paid k * 1,000 + month from month `first` on (k = 1..n).
InsuranceStatement statement(int n, int first = 1, qint64 base = 1000)
{
    InsuranceStatement s;
    s.kind = InsuKind::Gun;
    s.year = 2026;
    s.title = statementTitle(s.kind);
    s.period = QStringLiteral("기간 : 2026년 1월 ~ 2026년 12월");
    s.company = QStringLiteral("한빛상사");
    s.companyNo = QStringLiteral("214-81-35790");
    for (int m = 1; m <= 12; ++m)
        s.monthHeadings << QStringLiteral("2026.%1").arg(m);
    for (int k = 1; k <= n; ++k) {
        InsuranceStatementRow r;
        r.EmpNo = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
        r.EmpName = QStringLiteral("사원%1").arg(k);
        r.JuminNo = QStringLiteral("800101-1234567");
        r.InDate = QStringLiteral("2013-03-02");
        // Odd k are still employed and even k have left, so both an empty and a filled leaving
        // date get printed.
        r.OutDate = k % 2 ? QString() : QStringLiteral("2026-10-31");
        // Months before `first` stay at the default Money, which the report prints as 0. With base
        // 1,000, row 2 gets 2,001 in January and 2,012 in December.
        for (int m = first; m <= 12; ++m)
            r.Mon[m - 1] = Money::won(k * base + m);
        s.rows << r;
    }
    return s;
}

// Texts of one page's elements with exactly that name, in element order; empty when there are
// none, so comparing with a list checks count and order too.
QStringList named(const ReportPage &p, const QString &name)
{
    QStringList out;
    for (const ReportElement &e : p.elements)
        if (e.name == name)
            out << e.text;
    return out;
}

// A text that does not parse fails the test but counts as zero, so the remaining sums still run.
Money parsed(const QString &text)
{
    const auto m = Money::parse(text);
    EXPECT_TRUE(m.has_value()) << text.toStdString();
    return m.value_or(Money());
}

TEST(InsuranceStatementReport, EveryPageHasItsHeaderAndFooterAndTotalsAreTheSumsOfAllPages)
{
    // Forty employees need several pages; January must total 1,000 x (1 + .. + 40) + 40 = 820,040.
    const InsuranceStatement s = statement(40);
    const Report r = buildInsuranceStatementReport(s);
    expectTextFits(r);
    EXPECT_EQ(r.title, "건강보험 보험료 납입내역");
    ASSERT_GE(r.pages.size(), 3);

    // Indices 0 to 11 collect the months and 12 the yearly sums of the employees, the same layout
    // as totals().
    std::array<Money, 13> summed{};
    QStringList names;
    for (qsizetype i = 0; i < r.pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const ReportPage &p = r.pages.at(i);
        EXPECT_EQ(p.size, QSizeF(297, 210));  // A4 landscape
        EXPECT_EQ(named(p, "Title"), QStringList{"건강보험 보험료 납입내역"});
        EXPECT_TRUE(p.find("Title")->font.underline());
        EXPECT_EQ(named(p, "Period"), QStringList{"기간 : 2026년 1월 ~ 2026년 12월"});
        EXPECT_EQ(named(p, "ComName"), QStringList{"사업자명: 한빛상사"});
        EXPECT_EQ(named(p, "ComNo"), QStringList{"사업자 번호: 214-81-35790"});
        EXPECT_EQ(named(p, "qMon1"), QStringList{"2026.1"});
        EXPECT_EQ(named(p, "qMon12"), QStringList{"2026.12"});
        EXPECT_EQ(named(p, "PageNo"), QStringList{QString::number(i + 1)});
        EXPECT_EQ(named(p, "FootCom"), QStringList{"한빛상사"});
        names << named(p, "EmpName");
        for (int m = 0; m < 12; ++m) {
            const QString field = QStringLiteral("Mon%1").arg(m + 1);
            // Both lines of an employee show the same amount.
            EXPECT_EQ(named(p, field), named(p, field + "b"));
            for (const QString &t : named(p, field))
                summed[m] += parsed(t);
        }
        for (const QString &t : named(p, "MonSum"))
            summed[12] += parsed(t);
        // Only the last page carries the totals.
        EXPECT_EQ(named(p, "SumLB").size(), i + 1 == r.pages.size() ? 1 : 0);
    }
    // Forty names over all pages: no employee is lost or repeated at a page break.
    EXPECT_EQ(names.size(), 40);
    EXPECT_EQ(names.first(), "사원1");
    EXPECT_EQ(names.last(), "사원40");

    const ReportPage &last = r.pages.last();
    const auto totals = s.totals();
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m + 1);
        const QString field = QStringLiteral("sMon%1").arg(m + 1);
        EXPECT_EQ(named(last, field), QStringList{formatMoney(totals[m], "#,##0")});
        EXPECT_EQ(named(last, field + "b"), named(last, field));
        EXPECT_EQ(parsed(named(last, field).value(0)), summed[m]);
    }
    EXPECT_EQ(parsed(named(last, "sMonSum").value(0)), summed[12]);
    EXPECT_EQ(summed[12], totals[12]);
}

TEST(InsuranceStatementReport, DatesWithDotsAmountsGroupedEmptyMonthsAsZero)
{
    // Months 7 to 12 are filled: row 2 comes to 6 x 2,000 + (7 + .. + 12) = 12,057 for the year.
    const Report r = buildInsuranceStatementReport(statement(2, 7));
    expectTextFits(r);
    ASSERT_EQ(r.pages.size(), 1);
    const ReportPage &p = r.pages.first();
    EXPECT_EQ(named(p, "InDate"), QStringList({"2013.03.02", "2013.03.02"}));
    EXPECT_EQ(named(p, "OutDate"), QStringList({"", "2026.10.31"}));
    EXPECT_EQ(named(p, "JuminNo").value(0), "800101-1234567");
    EXPECT_EQ(named(p, "Mon1"), QStringList({"0", "0"}));
    EXPECT_EQ(named(p, "Mon7"), QStringList({"1,007", "2,007"}));
    EXPECT_EQ(named(p, "MonSum").value(1), "12,057");
}

TEST(InsuranceStatementReport, LargeWorkplaceAmountsAndLongNamesStandWhole)
{
    // Three hundred people's yearly health premiums run past a billion won in the total.
    InsuranceStatement s = statement(300, 1, 900000);
    // The longest name the employee window takes.
    s.rows.first().EmpName = QStringLiteral("가나다라마바사아자차카타파하가나다라마바");
    // 12 x 900,000 x 45,150 + 300 x 78 gives 487,620,023,400, fifteen characters with its commas.
    const Report r = buildInsuranceStatementReport(s);
    expectTextFits(r);
    const QString total = formatMoney(s.totals()[12], "#,##0");
    EXPECT_GE(total.size(), 13) << total.toStdString();  // "1,234,567,890"
    EXPECT_EQ(named(r.pages.last(), "sMonSum"), QStringList{total});
}

// A statement of several pages as printed: every text fits its box and shows in it, on the
// first page and on the last with its totals.
TEST(InsuranceStatementReport, EveryTextStandsWholeOnPaper)
{
    // The first half year stays at 0 and July runs from 180,007 to 3,600,007, so short and long
    // amounts are both drawn.
    const Report r = buildInsuranceStatementReport(statement(20, 7, 180000));
    expectTextFits(r);
    expectTextsInked(r.pages.first());
    expectTextsInked(r.pages.last());
}

}  // namespace
