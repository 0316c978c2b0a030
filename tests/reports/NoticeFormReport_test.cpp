/*
 * Checks the page that buildNoticeFormReport lays out from a NoticeForm, without a database: the
 * two helpers below fill the form by hand, once with an employee and once blank. The tests find
 * elements by name and compare their texts, rectangles and frames, and expectTextFits goes over
 * each report built for its texts. Together they hold the ring around the chosen kind, the place
 * of the fields, the equal ruling of blank and filled forms, and room for the longest input.
 */
#include "reports/NoticeFormReport.h"

#include "data/ColumnSizes.h"
#include "reports/ReportChecks.h"

#include <gtest/gtest.h>

namespace {

// The address is long on purpose, so that the ordinary tests already try a place text of realistic
// length.
NoticeForm filledForm(int kind)
{
    NoticeForm f;
    f.kind = kind;
    f.deptName = "경영지원부";
    f.empName = "김하늘";
    f.posiName = "과장";
    f.inDate = "2010년 4월 1일";
    f.fromLine = "2013년 5월 2일 부터";
    f.toLine = "2013년 5월 4일 까지";
    f.days = "3일간";
    f.written = "2013년 4월 30일";
    f.deputy = "정대리";
    f.place = "부산광역시 해운대구 우동 1408 센텀파크 2단지 203동 1502호";
    f.tel = "010-1111-2222";
    return f;
}

// Leaves the employee's fields, the deputy, the place and the telephone at their defaults, and
// gives the dates and the day count as gaps to be written in by hand.
NoticeForm blankForm(int kind)
{
    NoticeForm f;
    f.blank = true;
    f.kind = kind;
    f.fromLine = "   년    월    일 부터";
    f.toLine = "   년    월    일 까지";
    f.written = "   년    월    일";
    f.days = "(     )일간";
    return f;
}

// Collects by kind of element and not by name, so that a second ring would be noticed even under
// another name.
QList<ReportElement> ellipses(const ReportPage &page)
{
    QList<ReportElement> out;
    for (const ReportElement &e : page.elements)
        if (e.kind == ReportElement::Kind::Ellipse)
            out << e;
    return out;
}

// Returns a marker for a missing element, which keeps it apart from one that is there with an
// empty text.
QString text(const ReportPage &page, const char *name)
{
    const ReportElement *e = page.find(QString::fromUtf8(name));
    return e ? e->text : QStringLiteral("<none>");
}

TEST(NoticeFormReport, EachKindIsRingedAloneAroundItsOwnCaption)
{
    const QStringList captions{"경조",     "하계",     "년ㆍ월차", "교    육",
                               "공    과", "결    근", "지    각", "조    퇴"};
    // Blank forms are ringed as well, so all eight kinds run through both, sixteen reports in all.
    for (const bool blank : {false, true}) {
        for (int kind = 0; kind < 8; ++kind) {
            SCOPED_TRACE((blank ? "blank, kind " : "filled, kind ") + std::to_string(kind));
            const Report r = buildNoticeFormReport(blank ? blankForm(kind) : filledForm(kind));
            expectTextFits(r);
            ASSERT_EQ(r.pages.size(), 1);
            const ReportPage &page = r.pages.first();
            const QList<ReportElement> marks = ellipses(page);
            // Must hold before the first mark is read below, since first() on an empty list is not
            // allowed.
            ASSERT_EQ(marks.size(), 1);
            EXPECT_EQ(marks.first().name, "KindMark");
            for (int other = 0; other < 8; ++other) {
                // Kinds count from 0 but the caption elements from 1, so kind 0 belongs to Kind1
                // and kind 7 to Kind8.
                const ReportElement *caption = page.find(QStringLiteral("Kind%1").arg(other + 1));
                ASSERT_NE(caption, nullptr);
                EXPECT_EQ(caption->text, captions.at(other));
                // The ring stands inside the caption's cell, so it rings that one and no other.
                EXPECT_EQ(caption->rect.contains(marks.first().rect), other == kind) << other;
            }
        }
    }
}

TEST(NoticeFormReport, FilledFormPrintsEveryFieldWhereTheFormHasIt)
{
    const Report r = buildNoticeFormReport(filledForm(0));
    expectTextFits(r);
    EXPECT_EQ(r.title, "근태신고계 출력물");
    const ReportPage &p = r.pages.first();
    // A4 upright in millimetres; the check against 105 further down relies on this width.
    EXPECT_EQ(p.size, QSizeF(210, 297));
    EXPECT_EQ(text(p, "Title"), "근   태   계");
    EXPECT_EQ(text(p, "DeptName"), "경영지원부");
    EXPECT_EQ(text(p, "EmpName"), "김하늘");
    EXPECT_EQ(text(p, "PosiName"), "과장");
    EXPECT_EQ(text(p, "InDate"), "2010년 4월 1일");
    EXPECT_EQ(text(p, "Period1"), "2013년 5월 2일 부터");
    EXPECT_EQ(text(p, "Period2"), "2013년 5월 4일 까지");
    EXPECT_EQ(text(p, "Days"), "3일간");
    EXPECT_EQ(text(p, "Place"), "부산광역시 해운대구 우동 1408 센텀파크 2단지 203동 1502호");
    EXPECT_EQ(text(p, "Tel"), "010-1111-2222");
    EXPECT_EQ(text(p, "Written"), "2013년 4월 30일");
    // The signature line repeats the employee's name from empName; the form has no field of its
    // own for it.
    EXPECT_EQ(text(p, "SignName"), "김하늘");
    EXPECT_EQ(text(p, "Deputy"), "정대리");
    const QStringList texts = p.texts();
    for (const char *fixed : {"대상자", "부     서", "성     명", "직     급", "입 사 일 자",
                              "구   분", "휴     가", "기   간", "연락처", "장      소",
                              "전화번호", "사   유", "작 성 일 자", "업무대행자",
                              "상기와 같이 근태계를 제출하오니 재가하여 주시기 바랍니다."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(fixed))) << fixed;
    // The bottom right block stands below the sentence, right of the middle.
    EXPECT_GT(p.find("Written")->rect.top(), p.find("Sentence")->rect.bottom());
    // 105 is half of the 210 mm page width.
    EXPECT_GT(p.find("Written")->rect.left(), 105);
}

TEST(NoticeFormReport, BlankFormLeavesTheEmployeeCellsRuledAndEmpty)
{
    const Report r = buildNoticeFormReport(blankForm(3));
    expectTextFits(r);
    const ReportPage &p = r.pages.first();
    // These elements are left out altogether on a blank form, not printed with an empty text.
    for (const char *off : {"DeptName", "EmpName", "PosiName", "InDate", "SignName"})
        EXPECT_EQ(p.find(QString::fromUtf8(off)), nullptr) << off;
    EXPECT_EQ(text(p, "Period1"), "   년    월    일 부터");
    EXPECT_EQ(text(p, "Days"), "(     )일간");
    // The deputy's element, by contrast, stays on the page with an empty text; were it missing,
    // text() would return its marker and this would fail.
    EXPECT_EQ(text(p, "Deputy"), "");
    // The same ruled boxes as a filled form: four value cells under the person's headings.
    const auto ruled = [](const ReportPage &page) {
        // Counts only elements framed on all four sides; a partly framed one does not enter the
        // sum.
        int n = 0;
        for (const ReportElement &e : page.elements)
            n += e.frame == FrameAll ? 1 : 0;
        return n;
    };
    // Compares the two forms instead of a fixed number, so the layout may gain or lose boxes as
    // long as both forms change alike.
    EXPECT_EQ(ruled(p), ruled(buildNoticeFormReport(filledForm(3)).pages.first()));
}

TEST(NoticeFormReport, LongestTextsTheFieldsHoldStillFit)
{
    // Lengths come from the column sizes and the field limits where these exist, so widening one
    // of them makes this test try the longer text. Full-width Hangul syllables take the most room
    // per character.
    NoticeForm f = filledForm(2);
    f.deptName = QString(20, QChar(u'부'));
    f.empName = QString(columnSize("SaWon", "EmpName"), QChar(u'김'));
    f.posiName = QString(columnSize("Posi", "PosiName"), QChar(u'직'));
    f.place = QString(kNoticePlaceLength, QChar(u'동'));
    f.tel = QString(kNoticeTelLength, QLatin1Char('9'));
    f.deputy = QString(kNoticeDeputyLength, QChar(u'대'));
    // Two-digit month and day give the longest form of this line.
    f.fromLine = "2026년 12월 31일 부터";
    f.days = "36500일간";
    expectTextFits(buildNoticeFormReport(f));
}

}  // namespace
