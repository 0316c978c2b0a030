/*
 * Checks the layout of the printed pay ledger in its two forms, regular and day-rate. The helpers
 * build a ledger whose amounts tell item and row apart, buildLedgerReport lays it out, and the
 * tests read texts and boxes back by element name. In the item fields a leading q marks a column
 * heading, a leading s a total, and no prefix the row's own amount. Items beyond the available
 * columns are not shown but still count in N and G, so those sums cannot be checked from the
 * printed columns alone. Some tests also check that the drawn texts show.
 */
#include "reports/LedgerReport.h"
#include "data/DisplayFormat.h"
#include "reports/ReportPainter.h"

#include "reports/ReportChecks.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Codes take a two-digit number and names a plain one: kind N with 수당 gives N01 수당1, N02 수당2. The
// name must carry the number, since the tests tell the columns apart by it.
QList<LedgerItem> items(QChar kind, const QString &name, int n)
{
    QList<LedgerItem> out;
    for (int i = 1; i <= n; ++i)
        out << LedgerItem{QStringLiteral("%1%2").arg(kind).arg(i, 2, 10, QLatin1Char('0')),
                          name + QString::number(i)};
    return out;
}

// Row k (1-based): allowance i is i x 1,000 + k, deduction i is i x 100 + k.
PayslipRow row(int k, int allowances, int deductions)
{
    PayslipRow r;
    r.EmpNo = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
    r.EmpName = QStringLiteral("사원%1").arg(k);
    r.DeptName = QStringLiteral("총무부");
    r.PosiName = QStringLiteral("대리");
    r.Hobong = QStringLiteral("3호봉");
    // Differs by row, so that the day-rate form has to print 21일 for the first and 22일 for the
    // second.
    r.WorkDay = 20 + k;
    r.Gibon = Money::won(2150000);
    r.Bonus = Money::won(1075000);
    r.TaxSo = Money::won(84850);
    r.TaxJu = Money::won(8480);
    r.Gabul = Money::won(300000);
    // Starts at 3,225,000 and takes in the allowances below, whether or not the report has a
    // column for them.
    r.N = r.Gibon + r.Bonus;
    for (int i = 1; i <= allowances; ++i) {
        r.allowances << Money::won(i * 1000 + k);
        r.N += r.allowances.last();
    }
    // The fixed part is 84,850 + 8,480 + 300,000 = 393,330; with eight deductions row 1 comes to
    // 393,330 + 3,600 + 8 = 396,938.
    r.G = r.TaxSo + r.TaxJu + r.Gabul;
    for (int i = 1; i <= deductions; ++i) {
        r.deductions << Money::won(i * 100 + k);
        r.G += r.deductions.last();
    }
    r.RealMoney = r.N - r.G;
    return r;
}

// Item lists and row amounts are built from the same counts, so position i in a row belongs to
// position i in the list. The counts may exceed what a form has room for, which is how the cut-off
// of columns is tested.
Ledger ledger(bool daily, int allowances, int deductions, int rows)
{
    Ledger l;
    l.daily = daily;
    l.title = daily ? QStringLiteral("2026년 11월 일용직 급여대장") : QStringLiteral("2026년 11월 급여대장");
    l.company = QStringLiteral("한빛상사");
    l.allowances = items(QLatin1Char('N'), QStringLiteral("수당"), allowances);
    l.deductions = items(QLatin1Char('G'), QStringLiteral("공제"), deductions);
    for (int k = 1; k <= rows; ++k)
        l.rows << row(k, allowances, deductions);
    return l;
}

// Every text of that field name on all pages, in print order.
QStringList field(const Report &r, const QString &name)
{
    QStringList out;
    for (const ReportPage &p : r.pages)
        for (const ReportElement &e : p.elements)
            if (e.name == name)
                out << e.text;
    return out;
}

// The text of a field that must stand exactly once in the report. Otherwise it returns the number
// of finds as text, so the comparison fails and says how often the field was there.
QString one(const Report &r, const QString &name)
{
    const QStringList all = field(r, name);
    return all.size() == 1 ? all.first() : QStringLiteral("<%1 times>").arg(all.size());
}

void expectOnPaper(const Report &r)
{
    for (const ReportPage &p : r.pages) {
        EXPECT_EQ(p.size, QSizeF(297, 210));
        // The page number stands in the lower margin, at least 5 mm off the paper's edge;
        // everything else inside the 10 mm margins.
        for (const ReportElement &e : p.elements) {
            // 277 x 190 is the 297 x 210 page less 10 on each side, and the extra 0.01 absorbs
            // rounding at the edges. The room for the page number runs from 200 down to 205.
            const QRectF room = e.name == "PageNo" ? QRectF(10, 200, 277.01, 5.01)
                                                   : QRectF(10, 10, 277.01, 190.01);
            EXPECT_TRUE(room.contains(e.rect)) << e.name.toStdString();
        }
    }
}

TEST(LedgerReport, SeventeenAllowancesShowFifteenColumnsWithTotals)
{
    // Two allowances and one deduction more than the form has columns for.
    const Report r = buildLedgerReport(ledger(false, 17, 8, 2));
    expectTextFits(r);
    EXPECT_EQ(r.title, "임금 대장 출력물");
    ASSERT_EQ(r.pages.size(), 1);
    expectOnPaper(r);
    EXPECT_EQ(one(r, "TitleQrLB"), "2026년 11월 급여대장");
    EXPECT_EQ(one(r, "ComLB"), "한빛상사");
    for (int i = 1; i <= 17; ++i) {
        SCOPED_TRACE(i);
        const QString n = QString::number(i);
        if (i <= 15) {
            EXPECT_EQ(one(r, "qn" + n), "수당" + n);
            EXPECT_EQ(field(r, "n" + n),
                      QStringList({Money::won(i * 1000 + 1).toGrouped(),
                                   Money::won(i * 1000 + 2).toGrouped()}));
            // Two rows add up to (1,000 i + 1) + (1,000 i + 2); for i = 15 that is 30,003.
            EXPECT_EQ(one(r, "sn" + n), Money::won(i * 2000 + 3).toGrouped());
        } else {
            EXPECT_TRUE(field(r, "qn" + n).isEmpty());
            EXPECT_TRUE(field(r, "n" + n).isEmpty());
            EXPECT_TRUE(field(r, "sn" + n).isEmpty());
        }
    }
    // The name of a dropped item must not turn up under some other field either.
    EXPECT_FALSE(r.pages.first().texts().contains("수당16"));
    // Seven of eight deductions; the eighth only inside G.
    EXPECT_EQ(one(r, "qg7"), "공제7");
    EXPECT_EQ(field(r, "g7"), QStringList({"701", "702"}));
    EXPECT_TRUE(field(r, "qg8").isEmpty());
    // N holds all seventeen: 3,225,000 + 153,000 + 17 for row 1.
    EXPECT_EQ(field(r, "N"), QStringList({"3,378,017", "3,378,034"}));
    // The total takes in the two hidden allowances as well: 3,378,017 + 3,378,034.
    EXPECT_EQ(one(r, "sN"), "6,756,051");
    // These amounts are the same in both rows, so the totals are doubles, such as 2 x 84,850 =
    // 169,700.
    const QList<std::pair<const char *, const char *>> totals = {
        {"sGibon", "4,300,000"}, {"sBonus", "2,150,000"}, {"sTaxSo", "169,700"},
        {"sTaxJu", "16,960"},   {"sGabul", "600,000"},   {"SumLB", "합  계"}};
    for (const auto &[name, text] : totals)
        EXPECT_EQ(one(r, name), QString::fromUtf8(text)) << name;
    // 6,756,051 - 2 x (393,330 + 3,600) - 8 x 3
    EXPECT_EQ(one(r, "sRealMoney"), "5,962,167");
}

TEST(LedgerReport, DetailStacksNumberNameAndDepartmentWithRightAlignedAmounts)
{
    const Report r = buildLedgerReport(ledger(false, 3, 2, 3));
    expectTextFits(r);
    EXPECT_EQ(field(r, "RowNo"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(field(r, "EmpName"), QStringList({"사원1(0001)", "사원2(0002)", "사원3(0003)"}));
    EXPECT_EQ(field(r, "DeptPosi").first(), "총무부 대리");
    EXPECT_EQ(field(r, "Hobong").first(), "3호봉");
    const ReportPage &page = r.pages.first();
    // Row number over name over department, in the first column.
    const ReportElement *no = page.find("RowNo"), *name = page.find("EmpName"),
                        *dept = page.find("DeptPosi");
    EXPECT_LT(no->rect.top(), name->rect.top());
    EXPECT_LT(name->rect.top(), dept->rect.top());
    EXPECT_DOUBLE_EQ(no->rect.left(), dept->rect.left());
    for (const char *n : {"Gibon", "Bonus", "n1", "N", "TaxSo", "TaxJu", "g1", "Gabul", "G",
                          "RealMoney", "sGibon", "sn1", "sN", "sg1", "sRealMoney"}) {
        const ReportElement *e = page.find(n);
        // Fatal, since the element is dereferenced next.
        ASSERT_NE(e, nullptr) << n;
        // A bit test and not an equality, because align can hold a vertical flag beside the
        // horizontal one.
        EXPECT_TRUE(e->align & Qt::AlignRight) << n;
    }
    // Three rows: 3 x 2,150,000 here, and 3 x 100 + (1 + 2 + 3) = 306 for the first deduction.
    EXPECT_EQ(page.find("sGibon")->text, "6,450,000");
    EXPECT_EQ(page.find("sg1")->text, "306");
    // The header's fixed captions, the item names of the switched-on slots and the seal.
    const QStringList texts = page.texts();
    for (const char *t : {"사원번호", "성    명", "부서 직급", "호  봉", "기본급", "상여금",
                          "급여총액", "소득세", "주민세", "가불 금액", "공제액계", "실수령액",
                          "수 령 인", "수당3", "공제2"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(field(r, "qn4").isEmpty());
    EXPECT_TRUE(field(r, "qg3").isEmpty());
    // Every report numbers from 1 again.
    EXPECT_EQ(field(buildLedgerReport(ledger(false, 3, 2, 2)), "RowNo"), QStringList({"1", "2"}));
}

TEST(LedgerReport, ManyRowsRunOverPagesWithHeaderOnEachAndTotalsOnceAtTheEnd)
{
    const Report r = buildLedgerReport(ledger(false, 5, 3, 40));
    expectTextFits(r);
    ASSERT_GT(r.pages.size(), 2);
    expectOnPaper(r);
    QStringList expected;
    for (int k = 1; k <= 40; ++k)
        expected << QString::number(k);
    // One list over all pages: the numbers run on across page breaks, without a gap or a repeat.
    EXPECT_EQ(field(r, "RowNo"), expected);
    // The title stands once in the whole report, unlike the column headings checked below.
    EXPECT_EQ(field(r, "TitleQrLB").size(), 1);
    EXPECT_EQ(field(r, "SumLB").size(), 1);
    EXPECT_NE(r.pages.last().find("SumLB"), nullptr);
    for (const ReportPage &p : r.pages)
        EXPECT_NE(p.find("qn1"), nullptr);  // column header on every page
    // Every page numbered at its foot, below everything else on it.
    const QString count = QString::number(r.pages.size());
    QStringList numbers, expectedNumbers;
    for (qsizetype i = 0; i < r.pages.size(); ++i) {
        const ReportPage &p = r.pages.at(i);
        expectedNumbers << QString::number(i + 1) + " / " + count;
        const ReportElement *no = p.find("PageNo");
        ASSERT_NE(no, nullptr);
        numbers << no->text;
        // By reference, so that &e can be compared with the pointer from find(). A copy would have
        // another address, and the page number would then be held against itself.
        for (const ReportElement &e : p.elements) {
            if (&e != no)
                EXPECT_LE(e.rect.bottom(), no->rect.top() + 0.01) << e.name.toStdString();
        }
    }
    EXPECT_EQ(numbers, expectedNumbers);
    // 40 x 1,000 + (1 + .. + 40)
    EXPECT_EQ(one(r, "sn1"), "40,820");
}

TEST(LedgerReport, DayRateLedgerStacksTwoValuesWithTenAllowancesAndSixDeductions)
{
    // No surplus items here, so ten headings and six deduction totals must all appear.
    const Report r = buildLedgerReport(ledger(true, 10, 6, 2));
    expectTextFits(r);
    EXPECT_EQ(r.title, "급여 대장 출력물");
    ASSERT_EQ(r.pages.size(), 1);
    expectOnPaper(r);
    EXPECT_EQ(one(r, "TitleQrLB"), "2026년 11월 일용직 급여대장");
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(one(r, QStringLiteral("qn%1").arg(i)), QStringLiteral("수당%1").arg(i));
    // Two rows add up to (100 i + 1) + (100 i + 2): 203 for the first deduction and 1,203 for the
    // sixth.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(one(r, QStringLiteral("sg%1").arg(i)), Money::won(i * 200 + 3).toGrouped());
    EXPECT_TRUE(field(r, "qg7").isEmpty());
    // This form prints the bare name, without the number in brackets that the regular form adds.
    EXPECT_EQ(field(r, "EmpName"), QStringList({"사원1", "사원2"}));
    EXPECT_EQ(field(r, "DeptName"), QStringList({"총무부", "총무부"}));
    EXPECT_EQ(field(r, "WorkDay"), QStringList({"21일", "22일"}));
    EXPECT_EQ(field(r, "Gibon"), QStringList({"2,150,000", "2,150,000"}));
    // No base pay total, no row numbers, no bonus, no tax fields of their own.
    for (const char *n : {"sGibon", "RowNo", "Bonus", "TaxSo", "TaxJu", "Hobong"})
        EXPECT_TRUE(field(r, n).isEmpty()) << n;
    EXPECT_EQ(one(r, "sGabul"), "600,000");
    const QStringList texts = r.pages.first().texts();
    for (const char *t : {"성 명", "부 서", "노무비단가", "출근 일수", "총 지급액", "가불 금액",
                          "총 공제액", "차감지급액", "수 령 인", "합  계"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // Two stacked values: name over department in one column.
    const ReportPage &page = r.pages.first();
    EXPECT_DOUBLE_EQ(page.find("EmpName")->rect.left(), page.find("DeptName")->rect.left());
    EXPECT_LT(page.find("EmpName")->rect.top(), page.find("DeptName")->rect.top());
}

TEST(LedgerReport, PageRendersLandscape)
{
    const Report r = buildLedgerReport(ledger(false, 17, 8, 14));
    expectTextFits(r);
    const QImage page = ReportPainter::renderPage(r.pages.first(), 150);
    // 297 mm at 150 dpi is 1,753.9 pixels and 210 mm is 1,240.2; both are rounded up.
    EXPECT_EQ(page.size(), QSize(1754, 1241));
    expectTextsInked(r.pages.first());
    Ledger day = ledger(true, 10, 6, 5);
    const Report dayReport = buildLedgerReport(day);
    expectTextFits(dayReport);
    expectTextsInked(dayReport.pages.first());
}

// A ledger cell holds the whole amount of a big earner and the whole name of a long item:
// the text shrinks, or wraps, inside its box instead of losing digits or letters at the rule.
TEST(LedgerReport, BigAmountsAndLongNamesStandWhole)
{
    const QString longName = QStringLiteral("장기근속 및 자격취득 특별가산수당");
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "day-rate" : "regular");
        Ledger l = ledger(daily, 15, 7, 3);
        // The long names go into the first slot because both forms show it, while later items may
        // be cut off.
        l.allowances[0].name = longName;
        l.deductions[0].name = QStringLiteral("사내근로복지기금 출연금 공제");
        // A reference into l, so the changes below reach the report built from it.
        PayslipRow &big = l.rows[1];
        big.EmpName = QStringLiteral("남궁민수호랑나비");
        big.DeptName = QStringLiteral("해외영업본부 전략기획팀");
        big.Gibon = Money::won(1234567890);
        // row() worked out N and RealMoney with the smaller base pay, so both are redone here, or
        // the row would contradict itself; G does not depend on the base pay and stays. N becomes
        // 1,234,567,890 + 1,075,000 + 120,030 = 1,235,762,920.
        big.N = big.Gibon + big.Bonus;
        for (const Money &m : big.allowances)
            big.N += m;
        big.RealMoney = big.N - big.G;
        const Report r = buildLedgerReport(l);
        expectTextFits(r);
        EXPECT_EQ(field(r, "Gibon").at(1), "1,234,567,890");
        EXPECT_EQ(field(r, "N").at(1), formatMoney(big.N, "#,##0"));
        // With the two ordinary rows of 3,345,015 and 3,345,045 the total is 1,242,452,980.
        EXPECT_TRUE(field(r, "sN").first().startsWith("1,2"));
        EXPECT_EQ(one(r, "qn1"), longName);
        EXPECT_EQ(field(r, "EmpName").at(1), daily ? big.EmpName : big.EmpName + "(0002)");
        expectTextsInked(r.pages.first(), 200);
    }
}

}  // namespace
