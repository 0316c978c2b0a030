/*
 * Builds personnel card reports and checks their elements directly, looking fields up by name
 * instead of rendering a page. The records come either from a workplace filled with detail rows or
 * from a small hand-made employee, which a test completes with just the values it is about. One
 * employee gives two pages, the front and then the back.
 */
#include "reports/PersonnelCardReport.h"

#include "reports/PersonnelReportWorkplace.h"
#include "reports/ReportChecks.h"

#include <gtest/gtest.h>

namespace {

// An employee with only a number and a name, and a personal record if one is given. personalRows
// is kept in step with it, 1 or 0, so that the count and the record never contradict each other.
PersonnelRecords someone(std::optional<PersonalRecord> personal = std::nullopt)
{
    PersonnelRecords r;
    r.master.EmpNo = "0001";
    r.master.EmpName = "김민준";
    r.personal = personal;
    r.personalRows = personal ? 1 : 0;
    return r;
}

TEST(PersonnelCard, BlocksHoldTheNewestRowsUpToTheirLimits)
{
    PersonnelReportWorkplace w;
    ASSERT_TRUE(w.ready());
    // The first four counts are each one more than the limits below (4, 4, 5 and 3), so every
    // block has exactly one row to drop.
    w.addDetails("0001", 5, 5, 6, 4, 0, 0);
    const Report r = buildPersonnelCardReport(w.records());
    expectTextFits(r);
    ASSERT_EQ(r.pages.size(), 2);
    EXPECT_EQ(r.title, "사원카드 출력물");

    // column is the one whose text tells the rows apart. Fields are named prefix, row, underscore,
    // column, as in School1_2, with rows counted from 1.
    struct Block { const char *prefix; int column; int limit; QStringList expected; };
    const Block blocks[] = {
        {"School", 2, 4, {"학교2005", "학교2004", "학교2003", "학교2002"}},
        {"PreWork", 2, 4, {"회사2005", "회사2004", "회사2003", "회사2002"}},
        {"Family", 2, 5, {"가족01", "가족02", "가족03", "가족04", "가족05"}},
        {"License", 3, 3, {"번호2004", "번호2003", "번호2002"}},
    };
    for (const Block &b : blocks) {
        SCOPED_TRACE(b.prefix);
        for (int row = 1; row <= b.limit; ++row)
            EXPECT_EQ(fieldText(r, QString("%1%2_%3").arg(b.prefix).arg(row).arg(b.column)),
                      b.expected.at(row - 1));
        // The row past the block's limit is not printed anywhere.
        EXPECT_TRUE(fieldTextsByPage(r, QString("%1%2_1").arg(b.prefix).arg(b.limit + 1)).isEmpty());
    }
    EXPECT_EQ(fieldText(r, "School1_1"), "2005.03.02~2009.02.20");
    EXPECT_EQ(fieldText(r, "Family1_1"), "부");
    EXPECT_EQ(fieldText(r, "Family1_4"), "대졸");
    EXPECT_EQ(fieldText(r, "License1_1"), "운전면허 1종 보통");
    EXPECT_EQ(fieldText(r, "License1_2"), "2004.06.10");
    EXPECT_EQ(fieldText(r, "License1_4"), "");  // valid-until left blank, not "    .  .  "
    // Front, then back.
    EXPECT_TRUE(r.pages[0].texts().contains("<앞면>"));
    EXPECT_TRUE(r.pages[1].texts().contains("<뒷면>"));
    EXPECT_EQ(r.pages[0].find("EmpName")->text, "김민준");
}

TEST(PersonnelCard, OneHousingOptionIsMarked)
{
    struct Case { const char *place; int mark; };
    // Only the four exact texts have an option of their own. Whatever else is stored falls to the
    // fifth: an empty place, an unknown one, and also " 자가", because the leading blank is not
    // trimmed.
    const Case cases[] = {{"자가", 1}, {"전세", 2}, {"하숙", 3}, {"기숙사", 4},
                          {"기타", 5}, {"", 5},    {"아파트", 5}, {" 자가", 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        PersonalRecord p;
        p.Place = QString::fromUtf8(c.place);
        const Report r = buildPersonnelCardReport({someone(p)});
        expectTextFits(r);
        // Counting the rings shows that the other options stay unmarked; finding the right one
        // would not be enough.
        EXPECT_EQ(countKind(r.pages[0], ReportElement::Kind::Ellipse), 1);
        const ReportElement *mark = r.pages[0].find(QString("PlaceMark%1").arg(c.mark));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->kind, ReportElement::Kind::Ellipse);
        // The ring stands round its option's caption.
        const QStringList options = {"1.자가", "2. 전세", "3.하숙", "4.기숙사", "5.기타"};
        bool around = false;
        // The ring has to hold the centre of the caption, not all of it. Marks count from 1 and
        // the list from 0, hence the - 1.
        for (const ReportElement &e : r.pages[0].elements)
            around |= e.text == options[c.mark - 1] && mark->rect.contains(e.rect.center());
        EXPECT_TRUE(around);
    }
}

TEST(PersonnelCard, WithoutAPersonalRecordTheOtherOptionIsMarkedAndTheBodyIsBlank)
{
    const Report r = buildPersonnelCardReport({someone()});
    expectTextFits(r);
    // A missing record ends at the same option as an empty place.
    EXPECT_NE(r.pages[0].find("PlaceMark5"), nullptr);
    for (const char *name : {"EyeL", "EyeR", "Height", "Weight", "Ill", "Blood", "NonColor",
                             "Strong", "Weak", "Habbit", "Good", "Army"})
        EXPECT_EQ(fieldText(r, name), "") << name;
}

TEST(PersonnelCard, PrintedFormsOfValues)
{
    PersonalRecord p;
    // 0.8 loses its leading zero in print. 1.25 and 174.5 are exact halves in binary, so 1.3 and
    // 175 show that halves are rounded up; rounding to even would give 1.2 and 174.
    p.sEyeL = 0.8;
    p.sEyeR = 1.25;
    p.sHeight = 174.5;
    p.sWeight = 72;
    p.sBlood = "AB";
    p.NonColor = true;
    PersonnelRecords rec = someone(p);
    Guarantees g;
    g.parts[0].BoName = "서울보증보험";
    g.parts[0].BoKeum = Money::won(0);
    g.parts[1].BoName = "홍길동";
    g.parts[1].StrDate = "2020-01-01";
    g.parts[1].EndDate = "2022-12-31";
    rec.guarantees = g;
    // The relations are indexed one lower than the parts: relation 0 belongs to parts[1] and is
    // printed as Bo1Rel, beside Bo1Name. parts[0] is printed in the fields without a number.
    rec.guarantorRelation[0] = "부";

    Report r = buildPersonnelCardReport({rec});
    expectTextFits(r);
    EXPECT_EQ(fieldText(r, "EyeL"), "좌) .8");
    EXPECT_EQ(fieldText(r, "EyeR"), "우) 1.3");
    EXPECT_EQ(fieldText(r, "Height"), "175 cm");
    EXPECT_EQ(fieldText(r, "Weight"), "72 kg");
    EXPECT_EQ(fieldText(r, "Blood"), "AB 형");
    EXPECT_EQ(fieldText(r, "NonColor"), "예");
    EXPECT_EQ(fieldText(r, "BoName"), "서울보증보험");
    EXPECT_EQ(fieldText(r, "BoKeum"), "");  // "#,###" shows no zero
    EXPECT_EQ(fieldText(r, "Bo1Name"), "홍길동");
    EXPECT_EQ(fieldText(r, "Bo1Rel"), "부");
    EXPECT_EQ(fieldText(r, "Bo1Period"), "2020.01.01~2022.12.31");

    // The fraction is rounded, not cut off: 30,000,000.7 is printed as 30,000,001.
    rec.guarantees->parts[0].BoKeum = *Money::parse("30000000.7");
    // The change goes to rec, which holds its own copy of p, and the report has to be built again
    // to show it.
    rec.personal->NonColor = false;
    r = buildPersonnelCardReport({rec});
    EXPECT_EQ(fieldText(r, "BoKeum"), "30,000,001");
    EXPECT_EQ(fieldText(r, "NonColor"), "아니오");
}

TEST(PersonnelCard, TheBlankCardIsOneCardOfFixedTextsOnly)
{
    const Report blank = buildBlankPersonnelCardReport();
    expectTextFits(blank);
    ASSERT_EQ(blank.pages.size(), 2);
    for (const ReportPage &p : blank.pages) {
        // Values are printed in named elements and captions in unnamed ones, so a name other than
        // Title would mean that a value slipped into the blank card.
        for (const ReportElement &e : p.elements)
            EXPECT_TRUE(e.name.isEmpty() || e.name == "Title") << e.name.toStdString();
        EXPECT_EQ(countKind(p, ReportElement::Kind::Ellipse), 0);
        EXPECT_EQ(countKind(p, ReportElement::Kind::Picture), 0);
    }
    // The same texts stand where a card of an employee without records has its captions.
    const Report empty = buildPersonnelCardReport({someone()});
    for (const QString &caption : {"사   원    카    드", "증  명  사  진", "약  도", "1.자가"})
        EXPECT_TRUE(blank.pages[0].texts().contains(caption)) << caption.toStdString();
    // The backs can be compared whole. The front of the other card also prints the employee's
    // name, so there only some captions are looked for.
    EXPECT_EQ(blank.pages[1].texts(), empty.pages[1].texts());
}

}  // namespace
