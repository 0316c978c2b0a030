/*
 * Checks the pages buildAddressBookReport lays out from rows made in memory, so no database takes
 * part. row() makes numbered sample employees, and named() picks the texts of one kind of element
 * off a page, which lets the tests compare a whole column at once. They cover the run over several
 * pages, the content and position of one line, the empty book and the longest texts, each with
 * expectTextFits on the finished report.
 */
#include "reports/AddressBookReport.h"

#include "data/ColumnSizes.h"
#include "reports/ReportChecks.h"

#include <gtest/gtest.h>

namespace {

// Only the number and the name depend on k: 7 gives EmpNo "0007", padded to four digits, and the
// name "사원7" without padding. The rest is the same in each row.
AddressBookRow row(int k)
{
    AddressBookRow r;
    r.EmpNo = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
    r.DeptName = "연구개발부";
    r.PosiName = "책임연구원";
    r.EmpName = QStringLiteral("사원%1").arg(k);
    r.Addr1 = "서울특별시 강남구 역삼동 823-14";
    r.Addr2 = "래미안아파트 102동 1201호";
    r.TelNo = "02-555-3401";
    r.HandNo = "010-2417-3380";
    return r;
}

// Keeps the order of the page's elements, so the result can be compared line by line; a name not
// on the page gives an empty list.
QStringList named(const ReportPage &page, const QString &name)
{
    QStringList out;
    for (const ReportElement &e : page.elements)
        if (e.name == name)
            out << e.text;
    return out;
}

// Looked up with contains() on a list of texts, which compares whole strings, so the run of blanks
// inside must match the printed heading exactly.
const QString kAddressHeading =
    QStringLiteral("주                                                 소");

TEST(AddressBookReport, LinesRunOverPagesInTheirOrderWithHeadingsOnEach)
{
    QList<AddressBookRow> rows;
    for (int k = 1; k <= 60; ++k)
        rows << row(k);
    const Report r = buildAddressBookReport(rows);
    expectTextFits(r);
    EXPECT_EQ(r.title, "사원 주소록 출력물");
    ASSERT_GT(r.pages.size(), 1);
    QStringList numbers;
    for (int p = 0; p < r.pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const ReportPage &page = r.pages.at(p);
        EXPECT_EQ(page.size, QSizeF(297, 210));
        // The title stands on the first page alone, while the column headings checked next are
        // repeated on each page.
        EXPECT_EQ(named(page, "Title").size(), p == 0 ? 1 : 0);
        EXPECT_TRUE(page.texts().contains(kAddressHeading));
        numbers << named(page, "EmpNo");
    }
    // The numbers were gathered over all pages, so a row lost or doubled at a page break shows
    // here, before at() uses the count.
    ASSERT_EQ(numbers.size(), 60);
    for (int k = 1; k <= 60; ++k)
        EXPECT_EQ(numbers.at(k - 1), row(k).EmpNo);
}

TEST(AddressBookReport, OneLineHoldsEachColumnAndTheJoinedAddress)
{
    AddressBookRow noSecond = row(7);
    // With no second address the printed text still ends in the joining blank, as the second
    // expected address shows.
    noSecond.Addr2.clear();
    const Report r = buildAddressBookReport({row(3), noSecond});
    expectTextFits(r);
    const ReportPage &p = r.pages.first();
    EXPECT_EQ(named(p, "Title"), QStringList{"사   원   주   소   록"});
    EXPECT_EQ(named(p, "Addr"), (QStringList{"서울특별시 강남구 역삼동 823-14 래미안아파트 102동 1201호",
                                             "서울특별시 강남구 역삼동 823-14 "}));
    EXPECT_EQ(named(p, "DeptName").first(), "연구개발부");
    EXPECT_EQ(named(p, "PosiName").first(), "책임연구원");
    EXPECT_EQ(named(p, "EmpName"), (QStringList{"사원3", "사원7"}));
    EXPECT_EQ(named(p, "TelNo").first(), "02-555-3401");
    EXPECT_EQ(named(p, "HandNo").first(), "010-2417-3380");
    EXPECT_TRUE(p.find("EmpNo")->align.testFlag(Qt::AlignHCenter));
    // The columns stand left to right in the heading's order.
    double x = -1;
    // Each left edge must lie strictly right of the one before; x starts at -1 so that a first
    // column standing at 0 would pass too.
    for (const char *name : {"EmpNo", "DeptName", "PosiName", "EmpName", "Addr", "TelNo", "HandNo"}) {
        EXPECT_GT(p.find(QString::fromUtf8(name))->rect.left(), x) << name;
        x = p.find(QString::fromUtf8(name))->rect.left();
    }
}

TEST(AddressBookReport, NobodySelectedPrintsTheHeadingsOnly)
{
    const Report r = buildAddressBookReport({});
    expectTextFits(r);
    // An empty list still gives one page, not a report without pages.
    ASSERT_EQ(r.pages.size(), 1);
    const QStringList texts = r.pages.first().texts();
    for (const QString &h : {QStringLiteral("사  번"), QStringLiteral("부    서"),
                             QStringLiteral("직    급"), QStringLiteral("성   명"), kAddressHeading,
                             QStringLiteral("전  화  번  호"), QStringLiteral("핸 드 폰")})
        EXPECT_TRUE(texts.contains(h)) << h.toStdString();
    EXPECT_TRUE(named(r.pages.first(), "EmpNo").isEmpty());
}

TEST(AddressBookReport, LongestTextsTheFieldsHoldStillFit)
{
    AddressBookRow r = row(1);
    // As long as the entry windows let each field be (a department name has no fixed width:
    // twenty characters stand for a long one).
    const auto full = [](const char *column, QChar c) {
        // The length comes from columnSize, so a change of the size given there changes this test
        // with it.
        return QString(columnSize("SaWon", column), c);
    };
    r.DeptName = QString(20, QChar(u'부'));
    r.PosiName = QString(columnSize("Posi", "PosiName"), QChar(u'직'));
    r.EmpName = full("EmpName", QChar(u'김'));
    r.Addr1 = full("Addr1", QChar(u'동'));
    r.Addr2 = full("Addr2", QChar(u'호'));
    r.TelNo = full("TelNo", QLatin1Char('9'));
    r.HandNo = full("HandNo", QLatin1Char('9'));
    expectTextFits(buildAddressBookReport({r}));
}

}  // namespace
