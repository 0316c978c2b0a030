/*
 * Checks the printed labour cost statement of day workers: day cells on two lines, amounts, period
 * texts and totals. A generated statement with predictable amounts goes through
 * buildLabourCostReport, and the tests look up the resulting elements by name. Day positions past
 * the period must have no element at all, and the totals are compared with the sums of the printed
 * row texts. The site name and the site manager appear according to their flags, not according to
 * whether their texts are filled.
 */
#include "reports/LabourCostReport.h"

#include "reports/ReportChecks.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <QImage>

namespace {

// A statement of `positions` days from the 1st, with `workers` workers whose amounts differ.
LabourCost statement(int positions, int workers)
{
    LabourCost s;
    s.month = QStringLiteral("2026-01");
    s.sDate = QStringLiteral("2026-01-01");
    // Two digits with a leading zero; January takes up to 31 positions as a real date.
    s.eDate = QStringLiteral("2026-01-%1").arg(positions, 2, 10, QLatin1Char('0'));
    s.chkGongSa = true;
    s.GongSa = QStringLiteral("금천 물류센터 신축공사");
    s.chkSoJang = true;
    s.SoJang = QStringLiteral("박현장");
    s.company = QStringLiteral("(주)한빛정밀");
    for (int k = 0; k < positions; ++k)
        s.days[k] = k + 1;
    for (int i = 0; i < workers; ++i) {
        LabourCostRow r;
        r.EmpNo = QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        r.EmpName = QStringLiteral("일용%1").arg(i + 1);
        r.PartName = QStringLiteral("생산부");
        r.PosiName = QStringLiteral("기능공");
        r.JuminNo1 = QStringLiteral("700101-");
        r.JuminNo2 = QStringLiteral("1234567");
        r.Addr1 = QStringLiteral("서울특별시 금천구 가산동");
        r.Addr2 = QStringLiteral("60-24 한빛테크타워 7층");
        for (int k = 0; k < positions; ++k) {
            // A seven-day pattern: five whole days, a half, then none, so 28 positions add up to 4
            // x 5.5 = 22 units in DayNum.
            r.p[k] = k % 7 == 6 ? DayUnits() : k % 7 == 5 ? *DayUnits::parse("0.5") : DayUnits::whole(1);
            r.DayNum += r.p[k];
        }
        r.Danga = Money::won(150'000 + 1'000 * i);
        // Pay is set directly and not derived from units and daily rate, so expected totals follow
        // from these formulas alone.
        r.N = Money::won(3'000'000 + 10'000 * i);
        // Zero for two workers in three, which gives sumOf empty cells to deal with.
        r.Gabul = Money::won(i % 3 == 0 ? 100'000 : 0);
        r.TaxSo = Money::won(1'000 + i);
        r.TaxJu = Money::won(100 + 10 * i);
        // For the first worker 3,000,000 - 1,000 - 100 - 100,000 = 2,898,900.
        r.RealMoney = r.N - r.TaxSo - r.TaxJu - r.Gabul;
        s.rows << r;
    }
    return s;
}

// Adds up the printed texts of a row field over all pages. The totals have names of their own with
// a leading s, so they are not counted in. A filled text that does not parse makes value() throw
// instead of being skipped.
Money sumOf(const Report &r, const QString &name)
{
    Money sum;
    // "#,###" shows 0 as nothing.
    for (const QString &t : fieldTexts(r, name))
        sum += t.isEmpty() ? Money() : Money::parse(t).value();
    return sum;
}

}  // namespace

TEST(LabourCostReport, DayColumnsFollowThePeriodOnBothLines)
{
    for (int positions : {28, 31}) {
        SCOPED_TRACE(positions);
        const Report r = buildLabourCostReport(statement(positions, 2));
        expectTextFits(r);
        const ReportPage &page = r.pages.first();
        for (int k = 1; k <= 31; ++k) {
            const QString heading = QStringLiteral("qDate%1").arg(k);
            const QString cell = QStringLiteral("pDate%1").arg(k);
            if (k <= positions) {
                ASSERT_TRUE(page.find(heading)) << k;
                EXPECT_EQ(page.find(heading)->text, QString::number(k));
                ASSERT_TRUE(page.find(cell)) << k;
            } else {
                EXPECT_FALSE(page.find(heading)) << k;
                EXPECT_FALSE(page.find(cell)) << k;
            }
        }
        // Position 16 opens the second line; the second line has 16 cells, 16 ... 31 in one row.
        const ReportElement *p16 = page.find(QStringLiteral("qDate16"));
        const ReportElement *p1 = page.find(QStringLiteral("qDate1"));
        EXPECT_DOUBLE_EQ(p16->rect.left(), p1->rect.left());
        EXPECT_GT(p16->rect.top(), p1->rect.top());
        if (positions == 31) {
            const ReportElement *p31 = page.find(QStringLiteral("qDate31"));
            EXPECT_DOUBLE_EQ(p31->rect.top(), p16->rect.top());
            // Fifteen steps lie between 16 and 31; the tolerance absorbs floating-point rounding.
            EXPECT_NEAR(p31->rect.left() - p16->rect.left(), 15 * p1->rect.width(), 0.01);
        }
        // Both workers share the day pattern, so it does not matter whose cell is found. A day
        // without units prints 0.0, not an empty cell.
        EXPECT_EQ(page.find(QStringLiteral("pDate6"))->text, QStringLiteral("0.5"));
        EXPECT_EQ(page.find(QStringLiteral("pDate7"))->text, QStringLiteral("0.0"));
        EXPECT_EQ(page.find(QStringLiteral("Date1"))->text, QStringLiteral("2026년 1월 1일 부터"));
        EXPECT_EQ(page.find(QStringLiteral("Date2"))->text,
                  QStringLiteral("2026년 1월 %1일 까지").arg(positions));
        EXPECT_EQ(page.find(QStringLiteral("GongSa"))->text, QStringLiteral("금천 물류센터 신축공사"));
        EXPECT_EQ(page.find(QStringLiteral("InLB"))->text, QStringLiteral("(인)"));

        expectTextsInked(page);
    }
}

TEST(LabourCostReport, TotalsOverSeveralPagesAreTheSumsOfTheRows)
{
    const LabourCost s = statement(30, 40);
    const Report r = buildLabourCostReport(s);
    expectTextFits(r);
    ASSERT_GT(r.pages.size(), 2);
    // Every page carries the title and the headings.
    for (const ReportPage &p : r.pages) {
        EXPECT_TRUE(p.find(QStringLiteral("Title")));
        EXPECT_TRUE(p.find(QStringLiteral("qDate1")));
    }
    EXPECT_EQ(fieldTexts(r, QStringLiteral("EmpName")).size(), 40);
    EXPECT_EQ(fieldTexts(r, QStringLiteral("SumLB")), QStringList{QStringLiteral("계")});
    for (const char *field : {"N", "Gabul", "TaxSo", "TaxJu", "RealMoney"}) {
        const QString f = QString::fromLatin1(field);
        const QStringList totals = fieldTexts(r, QLatin1Char('s') + f);
        // Fatal, because first() must not be called on an empty list.
        ASSERT_EQ(totals.size(), 1) << field;
        EXPECT_EQ(Money::parse(totals.first()).value(), sumOf(r, f)) << field;
    }
    // 40 x 3,000,000 + 10,000 x (0 + .. + 39) = 120,000,000 + 7,800,000.
    EXPECT_EQ(fieldTexts(r, QStringLiteral("sN")).first(), QStringLiteral("127,800,000"));
}

TEST(LabourCostReport, WithoutSiteManagerTheTradeNameStandsAloneAndAmountsRound)
{
    LabourCost s = statement(28, 1);
    // Both texts stay filled in, so the flags alone must hide them.
    s.chkGongSa = false;
    s.chkSoJang = false;
    // RealMoney was already computed with the old value and is not updated; below, its total is
    // compared with the printed row and not with a recalculation.
    s.rows[0].TaxSo = Money::parse("678.975").value();
    const Report r = buildLabourCostReport(s);
    expectTextFits(r);
    const ReportPage &page = r.pages.first();
    EXPECT_FALSE(page.find(QStringLiteral("GongSaLB")));
    EXPECT_FALSE(page.find(QStringLiteral("GongSa")));
    EXPECT_FALSE(page.find(QStringLiteral("InLB")));
    EXPECT_FALSE(page.find(QStringLiteral("SoJangLB")));
    EXPECT_EQ(page.find(QStringLiteral("SoJang"))->text, QStringLiteral("(주)한빛정밀"));
    EXPECT_EQ(page.find(QStringLiteral("TaxSo"))->text, QStringLiteral("679"));
    // One worker: the totals are that worker's amounts.
    EXPECT_EQ(page.find(QStringLiteral("sN"))->text, page.find(QStringLiteral("N"))->text);
    EXPECT_EQ(page.find(QStringLiteral("sRealMoney"))->text,
              page.find(QStringLiteral("RealMoney"))->text);
}
