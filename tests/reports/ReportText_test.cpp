#include "reports/ReportFont.h"
#include "reports/ReportPage.h"
#include "reports/ReportText.h"

#include "reports/ReportChecks.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

// The report face is installed and is the one drawn: a substitute would bring back blanks
// that a PDF viewer cannot search.
TEST(ReportFont, IsTheFaceWithItsOwnSpace)
{
    EXPECT_EQ(QFontInfo(reportFont(10)).family(), kReportFontFamily);
    EXPECT_EQ(QFontInfo(reportFont(10, true)).family(), kReportFontFamily);
    EXPECT_TRUE(QFontInfo(reportFont(10, true)).bold());
}

ReportElement textIn(double width, double height, const QString &text, double points = 10)
{
    ReportBand band(height);
    band.text({0, 0, width, height}, text, reportFont(points));
    return band.elements().first();
}

// What the fit does to texts of each length: left alone, shrunk on one line, wrapped.
TEST(ReportText, FitShrinksThenWraps)
{
    const struct {
        const char *what;
        double width, height;
        QString text;
        bool shrunk;
        TextWrap wrap;
    } cases[] = {
        {"short", 40, 7.5, QStringLiteral("기 본 급"), false, TextWrap::None},
        {"amount a little wide", 20, 4.4, QStringLiteral("1,234,567,890"), true, TextWrap::None},
        {"name twice the box", 30, 7.5,
         QStringLiteral("장기근속 및 자격취득 특별가산수당 (연 2회 분할)"), true, TextWrap::Words},
        {"no blank to break at", 20, 9, QStringLiteral("장기근속자격취득특별가산수당지급분"), true,
         TextWrap::Anywhere},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ReportElement e = textIn(c.width, c.height, c.text);
        EXPECT_EQ(ReportText::fits(e), !c.shrunk);
        ReportText::fit(e);
        EXPECT_TRUE(ReportText::fits(e));
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(e.wrap, c.wrap);
        if (c.shrunk) {
            EXPECT_LT(e.font.pointSizeF(), 10);
            EXPECT_GE(e.font.pointSizeF(), ReportText::kFloorPoints - 0.01);
        } else {
            EXPECT_EQ(e.font.pointSizeF(), 10);
        }
    }
}

// A text that cannot fit even at the floor is left for the check to name, and the page says so.
TEST(ReportText, TextThatCannotFitIsReported)
{
    ReportLayout layout({210, 297}, {10, 10, 10, 10});
    ReportBand band(10);
    band.text({0, 0, 190, 10}, QStringLiteral("맞는 글"), reportFont(10), Qt::AlignLeft,
              FrameNone, QStringLiteral("fine"));
    band.text({0, 0, 8, 4}, QStringLiteral("1,234,567,890 원을 넘는 금액입니다"), reportFont(10),
              Qt::AlignRight, FrameNone, QStringLiteral("tight"));
    layout.detail(band);
    const Report r = layout.finish(QStringLiteral("보고서"));
    const QList<ReportElement> unfitted = r.pages.first().unfitted();
    ASSERT_EQ(unfitted.size(), 1);
    EXPECT_EQ(unfitted.first().name, "tight");
    EXPECT_FALSE(r.allTextFits());
    EXPECT_NEAR(unfitted.first().font.pointSizeF(), ReportText::kFloorPoints, 0.2);
}

// A band that no page can hold is refused, where it would otherwise run off the paper; one
// that just fits is placed.
TEST(ReportLayout, BandHigherThanAPageIsAnError)
{
    // A4 with 10 mm margins, a 10 mm header, an 8 mm footer and a 6 mm column header: 277 mm
    // between the margins, 253 mm of it for a detail, 259 mm for the title with its columns.
    const auto layoutWithBands = [] {
        ReportLayout layout({210, 297}, {10, 10, 10, 10});
        layout.setPageHeader(ReportBand(10));
        layout.setPageFooter(ReportBand(8));
        layout.setColumnHeader(ReportBand(6));
        return layout;
    };
    {
        ReportLayout layout = layoutWithBands();
        EXPECT_NO_THROW(layout.detail(ReportBand(253)));
        EXPECT_THROW(layout.detail(ReportBand(200), {ReportBand(54)}), ReportLayoutError);
        EXPECT_THROW(layout.summary(ReportBand(254)), ReportLayoutError);
    }
    {
        ReportLayout layout = layoutWithBands();
        EXPECT_THROW(layout.title(ReportBand(254)), ReportLayoutError);
    }
    try {
        ReportLayout layout = layoutWithBands();
        layout.detail(ReportBand(300));
        ADD_FAILURE() << "no error";
    } catch (const ReportLayoutError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("보고서를 만들 수 없습니다: 한 묶음의 높이(300.0mm)가 "
                                              "한 쪽에 들어갈 높이(253.0mm)보다 큽니다."));
    }
}

}  // namespace
