/*
 * Checks the pages buildCertificateReport makes from certificate contents. filled() gets its
 * content from the real fillCertificate, so the texts and periods on the page are those an issued
 * certificate carries, and text() reads one named element back. The tests go from the wording and
 * order of a single page over the blank form and the longest texts to the input that must end in
 * ReportLayoutError.
 */
#include "reports/CertificateReport.h"

#include "reports/ReportChecks.h"
#include "reports/ReportPainter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const CertificateIssuer kIssuer{QStringLiteral("(주)한빛정밀"), QStringLiteral("김민준")};

// The issue date is fixed at 2026-05-15, so a Retirement certificate needs an outDate no later
// than that or it is refused. A refusal is reported with EXPECT because the ASSERT macros return
// without a value and cannot be used in a function that returns one.
CertificateContent filled(CertificateKind kind, const QString &outDate)
{
    const CertificateEmployee e{QStringLiteral("0001"), QStringLiteral("홍길동"),
                                QStringLiteral("800101-1234567"), QStringLiteral("과장"),
                                QStringLiteral("2013-03-02"), outDate,
                                QStringLiteral("서울특별시 중구 세종대로 110"),
                                QStringLiteral("한빛빌딩 101호")};
    const CertificateResult r =
        fillCertificate(kind, e, QStringLiteral("은행 제출용"), QStringLiteral("2026-05-15"), kIssuer);
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    return r.content;
}

// A missing element comes back as a null string, which Qt treats as equal to "". The EXPECT_NE is
// therefore what keeps a check for an empty text from passing when the element is not on the page.
QString text(const ReportPage &p, const QString &name)
{
    const ReportElement *e = p.find(name);
    EXPECT_NE(e, nullptr) << name.toStdString();
    return e ? e->text : QString();
}

TEST(CertificateReport, EachKindPrintsItsTitleAndPeriodOnOnePage)
{
    // Retirement appears only with a leaving date, as without one there is no certificate to
    // print.
    const struct {
        CertificateKind kind;
        const char *outDate, *title, *caption, *end;
    } cases[] = {
        {CertificateKind::Career, "", "경 력 증 명 서", "경력 증명서", "현재"},
        {CertificateKind::Career, "2025-12-31", "경 력 증 명 서", "경력 증명서", "2025년 12월 31일"},
        {CertificateKind::Employment, "", "재 직 증 명 서", "재직 증명서", "현재"},
        {CertificateKind::Employment, "2025-12-31", "재 직 증 명 서", "재직 증명서", "2025년 12월 31일"},
        {CertificateKind::Retirement, "2025-12-31", "퇴 직 증 명 서", "퇴직 증명서", "2025년 12월 31일"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + c.outDate);
        const Report r = buildCertificateReport({filled(c.kind, QString::fromUtf8(c.outDate))});
        expectTextFits(r);
        EXPECT_EQ(r.title, QString::fromUtf8(c.caption));
        ASSERT_EQ(r.pages.size(), 1);
        const ReportPage &p = r.pages.first();
        // A4 upright, unlike the address book, which lies on its side.
        EXPECT_EQ(p.size, QSizeF(210, 297));
        EXPECT_EQ(text(p, "Title"), QString::fromUtf8(c.title));
        EXPECT_EQ(text(p, "PeriodStart"), "2013년 03월 02일");
        EXPECT_EQ(text(p, "PeriodFrom"), "부터");
        EXPECT_EQ(text(p, "PeriodEnd"), QString::fromUtf8(c.end));
        EXPECT_EQ(text(p, "PeriodTo"), "까지");
        EXPECT_EQ(text(p, "DateLine"), "2026년 05월 15일");
        EXPECT_EQ(text(p, "Daepyo"), "대 표   김민준 (인)");
        // The order of the page, top to bottom.
        QList<double> tops;
        for (const char *name : {"Title", "EmpName", "JuminNo", "PosiName", "PeriodStart",
                                 "Addr1", "Addr2", "Purpose", "Sentence", "DateLine", "ComName",
                                 "Daepyo"})
            tops << p.find(QString::fromUtf8(name))->rect.top();
        // Equal tops count as sorted, so elements may share a line; only one standing higher than
        // its predecessor fails.
        EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
        // The last element must end at least 20 above the lower edge of the 297 high page.
        EXPECT_LE(p.find("Daepyo")->rect.bottom(), 297 - 20);
        const QStringList all = p.texts();
        for (const char *label : {"성    명", "주민등록번호", "직    위", "재 직 기 간",
                                  "주    소", "용    도", "상기 사실이 틀림없음을 증명함"})
            EXPECT_TRUE(all.contains(QString::fromUtf8(label))) << label;
    }
}

TEST(CertificateReport, BlankFormShowsOnlyTheWordTheFixedTextsAndTheIssuer)
{
    // The representative is given with blanks around the name, and the line checked at the end
    // must show it without them.
    const Report r = buildCertificateReport(
        {blankCertificate(CertificateKind::Retirement,
                          {kIssuer.company, QStringLiteral("  김민준  ")})});
    expectTextFits(r);
    ASSERT_EQ(r.pages.size(), 1);
    const ReportPage &p = r.pages.first();
    EXPECT_EQ(text(p, "Title"), "퇴 직 증 명 서");
    // The elements must still be on the page, only with empty text; text() reports one that is
    // gone.
    for (const char *name : {"EmpName", "JuminNo", "PosiName", "PeriodStart", "PeriodEnd", "Addr1",
                             "Addr2", "Purpose", "DateLine"})
        EXPECT_EQ(text(p, QString::fromUtf8(name)), "") << name;
    EXPECT_EQ(text(p, "ComName"), "(주)한빛정밀");
    EXPECT_EQ(text(p, "Daepyo"), "대 표   김민준 (인)");
}

TEST(CertificateReport, LongTextsFitAndEveryCertificateHasItsOwnPage)
{
    // As long as the fields that hold them take: names 20, addresses 50, the purpose 60.
    CertificateContent c = filled(CertificateKind::Employment, {});
    c.EmpName = QStringLiteral("남궁가나다라마바사아자차카타파하거너더러");
    // left(50) holds the address to the length its field takes, whatever the literal's own length.
    c.Addr1 = QStringLiteral("경상북도 울릉군 울릉읍 독도리 이사부길 55 독도경비대 숙소동 별관 3층 302호 (관리사무소)")
                  .left(50);
    // Fifty times the same character, with no blank at which a line could be broken.
    c.Addr2 = QString(50, QChar(0xAC00));
    c.purpose = QString(60, QChar(0xD78C));
    c.issuer.company = QStringLiteral("주식회사 한빛정밀기계공업 제2공장 부설 기술연구소 및 물류센터");
    CertificateContent second = filled(CertificateKind::Employment, {});
    second.EmpName = QStringLiteral("이영희");
    // The short certificate stands between two long ones, so finding its name on the second page
    // shows that the order is kept and that long texts do not spill onto a page of their own.
    const Report r = buildCertificateReport({c, second, c});
    expectTextFits(r);
    ASSERT_EQ(r.pages.size(), 3);
    EXPECT_EQ(text(r.pages.at(1), "EmpName"), "이영희");
    for (const ReportPage &p : r.pages)
        EXPECT_EQ(text(p, "Title"), "재 직 증 명 서");

    // On paper every text shows in its box, the longest ones and another kind's too.
    expectTextsInked(r.pages.first());
    expectTextsInked(
        buildCertificateReport({filled(CertificateKind::Retirement, "2025-12-31")}).pages.first());
}

TEST(CertificateReport, NoCertificateAndACutTextAreNoPaper)
{
    // An empty list is an error here, whereas the address book prints its headings for one.
    EXPECT_THROW(buildCertificateReport({}), ReportLayoutError);
    CertificateContent c = filled(CertificateKind::Career, {});
    // Far beyond the 60 characters the purpose field takes. The text must be refused with an
    // exception, since a certificate with part of its purpose missing would look complete.
    c.purpose = QString(2000, QChar(0xAC00));
    try {
        buildCertificateReport({c});
        FAIL() << "printed a purpose cut off";
    } catch (const ReportLayoutError &e) {
        // Only the opening of the message is fixed here; what follows the colon is left open.
        EXPECT_TRUE(e.message().startsWith("증명서의 칸에 다 들어가지 않는 내용입니다: "))
            << e.message().toStdString();
    }
}

}  // namespace
