/*
 * Checks finished reports at three depths: the named elements on a payslip page, the places the
 * band layout gives to headers, details and summary, and the pixels and PDF bytes the painter
 * makes from a page. The payslip tests create a row and item caches with the same allowance and
 * deduction counts, build the report and look elements up by name. The layout test hands bands
 * straight to ReportLayout and reads the pages after finish. Each test passes its report to
 * expectTextFits before looking at details. Positions and sizes on a page are in millimetres.
 */
#include "reports/PayslipReport.h"
#include "reports/ReportFont.h"
#include "reports/ReportPainter.h"

#include "reports/PayslipRows.h"
#include "reports/ReportChecks.h"

#include "data/CodeCaches.h"
#include "data/DisplayFormat.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A missing element yields a marker text instead of a null dereference, so a comparison fails with
// a readable message and the test runs on.
QString textOf(const ReportPage &page, const QString &name)
{
    const ReportElement *e = page.find(name);
    return e ? e->text : QStringLiteral("<none>");
}

TEST(PayslipReport, OnePagePerRowWithTitleAndWho)
{
    const QString title = selectPayslips({"2013-3", {}, {}}).title;
    const Report r = buildPayslipReport(
        {row("0001", "김민수", 3, 3), row("0002", "이영희", 3, 3)}, caches(3, 3), title);
    expectTextFits(r);
    EXPECT_EQ(r.title, "급여 지급 명세서 출력물");
    // Fatal on a wrong count, because the loop below indexes both pages.
    ASSERT_EQ(r.pages.size(), 2);
    const QStringList names = {"김민수", "이영희"};
    for (int p = 0; p < 2; ++p) {
        const ReportPage &page = r.pages.at(p);
        EXPECT_EQ(page.size, QSizeF(210, 297));
        EXPECT_EQ(textOf(page, "TitleQrLB"), "2013년 3월 급여 지급 명세서");
        EXPECT_EQ(textOf(page, "qEmpName"), names.at(p));
        EXPECT_EQ(textOf(page, "qDeptName"), "총무부");
        EXPECT_EQ(textOf(page, "qHobong"), "3호봉");
        // Everything stays on the paper.
        for (const ReportElement &e : page.elements)
            EXPECT_TRUE(QRectF(0, 0, 210, 297).contains(e.rect)) << e.text.toStdString();
    }
}

TEST(PayslipReport, AmountsAreGroupedAndRightAligned)
{
    const Report r = buildPayslipReport({row("0001", "김민수", 2, 1)}, caches(2, 1), "제목");
    expectTextFits(r);
    const ReportPage &page = r.pages.first();
    // The amounts hang together: n = 2,150,000 + 1,075,000 + 11,000 + 22,000 = 3,258,000, g =
    // 84,850 + 8,480 + 300,000 + 1,230 = 394,560, and RealMoney is n less g. Changing one amount
    // of the sample row therefore changes the totals here too.
    const QList<std::pair<const char *, const char *>> expected = {
        {"gibon", "2,150,000"}, {"bonus", "1,075,000"}, {"TaxSo", "84,850"}, {"TaxJu", "8,480"},
        {"Gabul", "300,000"},   {"n1", "11,000"},       {"n2", "22,000"},    {"g1", "1,230"},
        {"n", "3,258,000"},     {"g", "394,560"},       {"RealMoney", "2,863,440"}};
    for (const auto &[name, text] : expected) {
        SCOPED_TRACE(name);
        const ReportElement *e = page.find(name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text, QString::fromUtf8(text));
        // Tests the one horizontal flag, so the vertical alignment stored in the same value does
        // not matter.
        EXPECT_TRUE(e->align & Qt::AlignRight);
    }
    EXPECT_TRUE(page.find("qn1")->align & Qt::AlignLeft);
}

TEST(PayslipReport, FiveItemsLeaveLinesSixToSixteenEmpty)
{
    const Report r = buildPayslipReport({row("0001", "김민수", 5, 0)}, caches(5, 0), "제목");
    expectTextFits(r);
    const ReportPage &page = r.pages.first();
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        // An unused line has no element at all, not one with an empty text; name and amount must
        // appear and vanish together.
        EXPECT_EQ(page.find(QStringLiteral("qn%1").arg(i)) != nullptr, i <= 5);
        EXPECT_EQ(page.find(QStringLiteral("n%1").arg(i)) != nullptr, i <= 5);
    }
    EXPECT_EQ(textOf(page, "qn5"), "수당5");
    EXPECT_EQ(textOf(page, "n5"), "55,000");
    // No deduction items: only income tax, resident tax and the advance.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(page.find(QStringLiteral("qg%1").arg(i)), nullptr);
    EXPECT_NE(page.find("TaxSo"), nullptr);
    EXPECT_NE(page.find("Gabul"), nullptr);
}

TEST(PayslipReport, TwentyItemsShowSixteenAndTotalsHoldAll)
{
    const PayslipRow r20 = row("0001", "김민수", 20, 10);
    const Report r = buildPayslipReport({r20}, caches(20, 10), "제목");
    expectTextFits(r);
    const ReportPage &page = r.pages.first();
    EXPECT_EQ(textOf(page, "qn16"), "수당16");
    EXPECT_EQ(textOf(page, "n16"), "176,000");
    EXPECT_EQ(page.find("qn17"), nullptr);
    // Looks through every text of the page, since an extra item could also be printed under
    // another element name.
    EXPECT_FALSE(page.texts().contains("수당17"));
    EXPECT_EQ(textOf(page, "qg8"), "공제8");
    EXPECT_EQ(page.find("qg9"), nullptr);
    // 3,225,000 + 11,000 x (1 + .. + 20)
    EXPECT_EQ(textOf(page, "n"), "5,535,000");
    // The total comes from the row, not from the printed lines: the sixteen shown allowances alone
    // would give 3,225,000 + 11,000 x 136 = 4,721,000, and items 17 to 20 add the other 814,000.
    EXPECT_EQ(textOf(page, "n"), r20.N.toGrouped());
}

TEST(ReportLayout, BandsBreakPagesWithHeadersFootersAndSummary)
{
    const QFont f = reportFont(10);
    // With 10 mm margins the header takes 10 to 20 mm and the 8 mm footer ends at 287 mm, so it
    // starts at 279 mm.
    ReportLayout layout({210, 297}, {10, 10, 10, 10});
    ReportBand header(10);
    header.text({0, 0, 190, 10}, QStringLiteral("머리"), f, Qt::AlignCenter, FrameNone, "head");
    ReportBand footer(8);
    footer.text({0, 0, 190, 8}, QStringLiteral("{page} / {pages}"), f, Qt::AlignCenter,
                FrameNone, "foot");
    ReportBand columns(6);
    columns.text({0, 0, 190, 6}, QStringLiteral("열"), f, Qt::AlignLeft, FrameAll, "cols");
    layout.setPageHeader(header);
    layout.setPageFooter(footer);
    layout.setColumnHeader(columns);
    ReportBand title(20);
    title.text({0, 0, 190, 20}, QStringLiteral("제목"), f, Qt::AlignCenter, FrameNone, "title");
    layout.title(title);
    // Details run from 46 mm (header, title, columns) on the first page and from 26 mm on later
    // ones down to the footer at 279 mm; 60 mm each with the child: three per page.
    for (int i = 0; i < 6; ++i) {
        ReportBand d(50);
        d.text({0, 0, 190, 50}, QString::number(i), f, Qt::AlignLeft, FrameNone, "detail");
        ReportBand child(10);
        child.line({0, 5, 190, 5});
        // The child belongs to its detail and breaks with it. On the first page three pairs end at
        // 46 + 3 x 60 = 226 mm; a fourth would reach 286 mm, past the footer's top, so detail 3
        // opens the second page.
        layout.detail(d, {child});
    }
    ReportBand summary(30);
    summary.text({0, 0, 190, 30}, QStringLiteral("합계"), f, Qt::AlignLeft, FrameNone, "sum");
    layout.summary(summary);
    // The page total is known only once all bands are placed, yet the first page must read "1 /
    // 2", so the pages are checked after finish.
    const Report r = layout.finish("보고서");
    expectTextFits(r);

    ASSERT_EQ(r.pages.size(), 2);
    const ReportPage &first = r.pages.at(0), &second = r.pages.at(1);
    // The order is part of the check: the title stands between page header and column header, and
    // the footer comes last. The children's lines carry no text and do not show up. The second
    // page repeats both headers but not the title.
    EXPECT_EQ(first.texts(), QStringList({"머리", "제목", "열", "0", "1", "2", "1 / 2"}));
    EXPECT_EQ(second.texts(), QStringList({"머리", "열", "3", "4", "5", "합계", "2 / 2"}));
    EXPECT_DOUBLE_EQ(first.find("head")->rect.top(), 10);
    EXPECT_DOUBLE_EQ(first.find("title")->rect.top(), 20);
    EXPECT_DOUBLE_EQ(first.find("cols")->rect.top(), 40);
    EXPECT_DOUBLE_EQ(second.find("cols")->rect.top(), 20);
    EXPECT_DOUBLE_EQ(first.find("foot")->rect.top(), 279);
    EXPECT_DOUBLE_EQ(second.find("detail")->rect.top(), 26);
    // The summary follows the last detail directly: 26 + 3 x 60 = 206 mm, ending at 236 mm, so it
    // needs no third page.
    EXPECT_DOUBLE_EQ(second.find("sum")->rect.top(), 206);
}

TEST(ReportPainter, PayslipPageRendersAndWritesPdf)
{
    const Report r = buildPayslipReport({row("0001", "김민수", 5, 4), row("0002", "이영희", 5, 4)},
                                        caches(5, 4),
                                        selectPayslips({"2013-3", {}, {}}).title);
    expectTextFits(r);
    const QImage page = ReportPainter::renderPage(r.pages.first(), 150);
    // A4 at 150 dpi, rounded up to whole pixels: 210 / 25.4 x 150 = 1240.2 gives 1241, and 297 /
    // 25.4 x 150 = 1753.9 gives 1754.
    EXPECT_EQ(page.size(), QSize(1241, 1754));
    // Ink where the title and the boxes stand, paper at the bottom margin.
    int ink = 0;
    // Every fourth pixel in both directions is enough to tell a drawn page from a blank one; a
    // pixel darker than mid-grey counts as ink.
    for (int y = 0; y < page.height(); y += 4)
        for (int x = 0; x < page.width(); x += 4)
            ink += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(ink, 500);
    // This row lies less than 1 mm above the paper's edge. The check is fatal so that a stray line
    // reports one pixel, not a whole row of them.
    for (int x = 0; x < page.width(); ++x)
        ASSERT_EQ(page.pixel(x, page.height() - 5), qRgb(255, 255, 255));
    expectTextsInked(r.pages.first());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("payslip.pdf"));
    QString error;
    ASSERT_TRUE(ReportPainter::writePdf(r, pdf, &error)) << error.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Latin-1 maps each byte to one character, so binary streams survive the conversion. The [^s]
    // keeps the page tree's "/Type /Pages" out of the count, leaving one match per page.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 2);
    EXPECT_TRUE(bytes.contains("/FontFile2")) << "fonts embedded";
}

// Long item names, a long department and a big earner's amounts stand whole on the payslip.
TEST(PayslipReport, LongNamesAndBigAmountsStandWhole)
{
    const QString longName = QStringLiteral("장기근속 및 자격취득 특별가산수당 (연 2회 분할)");
    const CodeCaches c = caches(16, 8, longName, QStringLiteral("사내근로복지기금 출연금 공제"));
    PayslipRow r = row("0001", QStringLiteral("남궁민수호랑나비"), 16, 8);
    r.DeptName = QStringLiteral("해외영업본부 전략기획팀 제2파트");
    r.Gibon = Money::won(1234567890);
    // Adds only the difference, because N already contains the sample's basic pay of 2,150,000.
    // RealMoney is then derived again, or the three amounts would no longer agree.
    r.N += Money::won(1234567890 - 2150000);
    r.RealMoney = r.N - r.G;
    const Report report = buildPayslipReport({r}, c, QStringLiteral("2026년 11월 급여 지급 명세서"));
    expectTextFits(report);
    const ReportPage &page = report.pages.first();
    EXPECT_EQ(textOf(page, "gibon"), "1,234,567,890");
    EXPECT_EQ(textOf(page, "RealMoney"), formatMoney(r.RealMoney, "#,0"));
    EXPECT_EQ(textOf(page, "qn1"), longName);
    EXPECT_EQ(textOf(page, "qDeptName"), r.DeptName);
    expectTextsInked(page);
}

}  // namespace
